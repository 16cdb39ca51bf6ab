// Replacing a file's content all at once, so that a failed write never leaves a half-written file.
#pragma once

#include <filesystem>
#include <string_view>

namespace corridane {

class AtomicFile {
public:
    // Writes bytes to a new temporary file in the folder of target and renames it over target once the
    // whole content is written and closed. Returns false when any step fails; target is then as it was
    // and no temporary file is left behind. A new file gets the usual permissions for the user's umask,
    // a replaced one keeps its permissions.
    static bool Write(const std::filesystem::path& target, std::string_view bytes);
};

}  // namespace corridane
