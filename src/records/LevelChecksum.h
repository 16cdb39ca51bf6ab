// The checksum that tells whether a level file is still the one a record was made on.
#pragma once

#include "maze/LevelData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

class LevelChecksum {
public:
    // FNV-1a 64 of bytes, as 16 lower-case hexadecimal digits.
    static std::string Of(std::string_view bytes);

    // The checksum of the file at path, or nothing when it cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& path);

    // The checksum of level written as a level file: what a pack level's record is bound to, so that a pack
    // installed again with that level changed starts its record anew.
    static std::string OfLevel(const LevelData& level);

    // Whether text has the form of a checksum.
    static bool IsChecksum(std::string_view text);
};

}  // namespace corridane
