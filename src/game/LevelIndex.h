// levels.ini: the titles and pars of the shipped levels, made by the build and installed beside them.
#pragma once

#include "maze/ProgramFiles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One group [LevelN] a level with Title (the level source's title) and Par (the length of its shortest
// winning run, ticks included). The index speaks for the level files of its own folder only: a level
// file read from another folder (one the player saved) has no entry.
class LevelIndex {
public:
    static constexpr const char* FileName = "levels.ini";

    struct Entry {
        std::string title;
        std::optional<int> par;
        bool operator==(const Entry&) const = default;
    };

    // The index of text; a group or line it does not know is passed over, and text that is no INI at
    // all gives an empty index.
    static LevelIndex Parse(std::string_view text);

    // The index read from the program's folder (empty when there is none), bound to the folder it came from.
    static LevelIndex Load(const ProgramFiles& files);

    // The entry of level, when the level's file levelFile lies in the index's folder.
    std::optional<Entry> Find(std::int16_t level, const std::filesystem::path& levelFile) const;

private:
    std::map<std::int16_t, Entry> entries_;
    std::filesystem::path folder_;
};

}  // namespace corridane
