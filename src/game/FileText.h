// Reading a whole small file of the game's own, telling a missing file from one that cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace corridane {

class FileText {
public:
    enum class Status { Read, Missing, Unreadable };

    // The whole content of path: Missing when nothing is there, Unreadable for a folder or a file that
    // cannot be opened or read through.
    static FileText Read(const std::filesystem::path& path);

    Status status = Status::Missing;
    std::string bytes;  // the content when Read
};

}  // namespace corridane
