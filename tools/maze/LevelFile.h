// Reading and writing whole level files for the level tool, through the game's own level file routines.
#pragma once

#include "maze/LevelData.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// What reading a level file gave.
struct LevelFileResult {
    bool Opened = false;             // false: the file could not be opened at all
    std::optional<LevelData> Level;  // the level, when the whole file was read
    std::int64_t FailedLine = 0;     // when Opened but not read: the 1-based line where reading stopped
    int ValuesRead = 0;              // when Opened but not read: how many values were read before that
};

class LevelFile {
public:
    // Reads path with the game's reader, exactly as Load Custom Level does.
    static LevelFileResult Read(const std::filesystem::path& path);

    // Writes level to path exactly as the game's writer does (atomically: a failed write leaves any old
    // file as it was). Returns false when the write fails.
    static bool Write(const LevelData& level, const std::filesystem::path& path);

    // "cannot ACTION PATH" for a file that could not be opened, read or written, naming the reason a
    // person most often misses: ": it is a folder", or ": it is not a regular file" (a pipe or device).
    static std::string Failure(std::string_view action, const std::filesystem::path& path);
};

}  // namespace corridane
