// levels.ini: the titles, pars and stored solutions of the shipped levels, made by the build and installed
// beside them.
#pragma once

#include "maze/LevelData.h"
#include "maze/ProgramFiles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One group [LevelN] a level with Title (the level source's title), Par (the length of its shortest
// winning run, ticks included), Solution (that shortest run, in the letters U D L R B T) and Level (the
// checksum of the level file the build made, LevelChecksum of its bytes). The index speaks for the level
// files of its own folder only: a level file read from another folder (one the player saved) has no entry.
class LevelIndex {
public:
    static constexpr const char* FileName = "levels.ini";

    struct Entry {
        std::string title;
        std::optional<int> par;
        std::string solution;  // empty when the group has none, or one that is no run of U D L R B T
        std::string level;     // the level file's checksum; empty when the group has none that reads as one
        bool operator==(const Entry&) const = default;
    };

    // The index of text; a group or line it does not know is passed over, and text that is no INI at
    // all gives an empty index.
    static LevelIndex Parse(std::string_view text);

    // The index read from the program's folder (empty when there is none), bound to the folder it came from.
    static LevelIndex Load(const ProgramFiles& files);

    // The index in the folder of levelFile (empty when there is none), bound to that folder.
    static LevelIndex Beside(const std::filesystem::path& levelFile);

    // The entry of level, when the level's file levelFile lies in the index's folder.
    std::optional<Entry> Find(std::int16_t level, const std::filesystem::path& levelFile) const;

    // The stored solution for the level read from levelFile, a numbered level file (named as
    // modMap::LevelFileName names them): only when the entry of its number applies to levelFile (Find) and
    // its Level checksum is the one of level's file text, so a file saved over after the index was written
    // gets none. Whether the keys win is the caller's to check.
    std::optional<std::string> StoredSolution(const std::filesystem::path& levelFile, const LevelData& level) const;

private:
    static LevelIndex Read(const std::filesystem::path& path);

    std::map<std::int16_t, Entry> entries_;
    std::filesystem::path folder_;
};

}  // namespace corridane
