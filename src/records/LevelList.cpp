// Putting together the rows of the level list.
#include "records/LevelList.h"

#include "records/LevelChecksum.h"

#include <algorithm>

namespace corridane {

std::vector<LevelRow> LevelList::Rows(const modMap& header, const ProgramFiles& files)
{
    std::vector<LevelFile> levels;
    for (const std::int16_t level : header.NumberedLevels()) {
        const std::filesystem::path path = header.LevelPath(level);
        // The checksum is nothing when the file cannot be read.
        levels.push_back({level, path, LevelChecksum::OfFile(path)});
    }
    return Rows(levels, LevelIndex::Load(files), RecordsFile::Load(files).records);
}

std::vector<LevelRow> LevelList::Rows(const std::vector<LevelFile>& levels, const LevelIndex& index,
                                      const RecordsFile::Records& records)
{
    std::vector<LevelRow> rows;
    for (const LevelFile& file : levels) {
        LevelRow row;
        row.level = file.level;
        // Title and par only when the index lies in the level file's folder.
        if (const auto entry = index.Find(file.level, file.path)) {
            row.title = entry->title;
            row.par = entry->par;
        }
        const auto record = records.find(file.level);
        // A checksum of nothing never equals the record's, so an unreadable level file shows no
        // best and no wins.
        if (record != records.end() && file.checksum == record->second.level) {
            row.bestKeys = record->second.bestKeys;
            row.wins = record->second.wins;
            row.helpedWins = record->second.helpedWins;
        }
        rows.push_back(std::move(row));
    }
    // Sorted by number, then unique keeps one row for each level number given more than once.
    std::ranges::sort(rows, {}, &LevelRow::level);
    const auto sameLevel = [](const LevelRow& a, const LevelRow& b) { return a.level == b.level; };
    rows.erase(std::unique(rows.begin(), rows.end(), sameLevel), rows.end());
    return rows;
}

std::optional<std::int16_t> LevelList::FirstUnwon(const std::vector<LevelRow>& rows)
{
    if (rows.empty()) return std::nullopt;
    // The first row with no wins; rows are sorted, so it is the lowest, and front is the lowest
    // level when all are won.
    const auto unwon = std::ranges::find(rows, 0, &LevelRow::wins);
    return unwon != rows.end() ? unwon->level : rows.front().level;
}

}  // namespace corridane
