// The rows of the level list: every numbered level found, with its title, par, the player's best and wins.
#pragma once

#include "maze/modMap.h"
#include "records/LevelIndex.h"
#include "records/LevelRow.h"
#include "records/RecordsFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

// The list (F2) as plain rows: a window shows LevelRow::Texts under Headings.
class LevelList {
public:
    static constexpr std::array<const char*, 5> Headings{"Level", "Title", "Par", "Best", "Wins"};

    // The rows of the numbered levels found now in the program's folders, in increasing order: a record
    // counts only while the level's file is the one it was made on (its checksum).
    static std::vector<LevelRow> Rows(const modMap& header, const ProgramFiles& files);

    // The same from what was read: each level's file and its checksum (nothing when it cannot be read).
    struct LevelFile {
        std::int16_t level;
        std::filesystem::path path;
        std::optional<std::string> checksum;
    };
    static std::vector<LevelRow> Rows(const std::vector<LevelFile>& levels, const LevelIndex& index,
                                      const RecordsFile::Records& records);

    // The lowest level of rows without a win, or the lowest level when every one has; nothing without rows.
    static std::optional<std::int16_t> FirstUnwon(const std::vector<LevelRow>& rows);
};

}  // namespace corridane
