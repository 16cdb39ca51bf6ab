// Reading the level index of titles, pars and stored solutions.
#include "records/LevelIndex.h"

#include "maze/modMap.h"
#include "records/FileText.h"
#include "records/IniDocument.h"
#include "records/LevelChecksum.h"
#include "rules/RunLetters.h"

#include <charconv>

namespace corridane {
namespace {

// Only text that is wholly decimal digits counts: from_chars takes no '+' or blanks, the end check
// rejects "12a", an empty text or an int overflow gives an error, and "-3" parses but is refused.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// The number of a numbered level file's name, when name is exactly modMap::LevelFileName of one.
std::optional<std::int16_t> LevelNumberOf(const std::string& name)
{
    constexpr std::string_view Prefix = "Maze";
    if (!name.starts_with(Prefix)) return std::nullopt;
    // Without a dot, npos minus the prefix size is huge and substr takes all of the rest.
    const std::size_t dot = name.find('.');
    const std::optional<int> number = Number(std::string_view(name).substr(Prefix.size(), dot - Prefix.size()));
    if (!number || *number < 1 || *number > INT16_MAX) return std::nullopt;
    const auto level = static_cast<std::int16_t>(*number);
    // The number must give back exactly this name, so a spelling modMap::LevelFileName would not
    // write for it (extra zeros, another ending) is no numbered level file.
    if (modMap::LevelFileName(level) != name) return std::nullopt;
    return level;
}

}  // namespace

LevelIndex LevelIndex::Parse(std::string_view text)
{
    LevelIndex index;
    const std::optional<IniDocument> document = IniDocument::Parse(text);
    // A text IniDocument refuses gives an empty index rather than nothing.
    if (!document) return index;
    for (const IniDocument::Group& group : document->Groups()) {
        constexpr std::string_view Prefix = "Level";
        // Groups of other names are passed over; a bare "Level" fails Number on its empty rest and
        // is passed over too.
        if (!std::string_view(group.name).starts_with(Prefix)) continue;
        const std::optional<int> level = Number(std::string_view(group.name).substr(Prefix.size()));
        // Bounded to 1..INT16_MAX so the number fits the int16 key.
        if (!level || *level < 1 || *level > INT16_MAX) continue;
        // A missing Title shows as "-"; par, solution and level stay empty until found below.
        Entry entry{IniDocument::Value(group, "Title").value_or("-"), {}, {}, {}};
        // A Par that is no number leaves par empty but keeps the rest of the group.
        if (const auto par = IniDocument::Value(group, "Par")) entry.par = Number(*par);
        if (auto solution = IniDocument::Value(group, "Solution"); solution && RunLetters::IsRun(*solution))
            entry.solution = std::move(*solution);
        if (auto checksum = IniDocument::Value(group, "Level"); checksum && LevelChecksum::IsChecksum(*checksum))
            entry.level = std::move(*checksum);
        // Assigned, not emplaced: "Level3" and "Level03" are different group names to IniDocument
        // but both give 3, and the later group wins.
        index.entries_[static_cast<std::int16_t>(*level)] = std::move(entry);
    }
    return index;
}

LevelIndex LevelIndex::Read(const std::filesystem::path& path)
{
    const FileText file = FileText::Read(path);
    // Missing, unreadable or too large alike give an empty index with an empty folder.
    if (file.status != FileText::Status::Read) return {};
    LevelIndex index = Parse(file.bytes);
    // The folder is what Find compares a level file's folder with.
    index.folder_ = path.parent_path();
    return index;
}

LevelIndex LevelIndex::Load(const ProgramFiles& files)
{
    return Read(files.ReadPath(FileName));
}

LevelIndex LevelIndex::Beside(const std::filesystem::path& levelFile)
{
    return Read(levelFile.parent_path() / FileName);
}

std::optional<LevelIndex::Entry> LevelIndex::Find(std::int16_t level, const std::filesystem::path& levelFile) const
{
    const auto entry = entries_.find(level);
    // Paths are compared as they are written, not resolved, so the same folder reached by another
    // spelling has no entry.
    if (entry == entries_.end() || levelFile.parent_path() != folder_) return std::nullopt;
    return entry->second;
}

std::optional<std::string> LevelIndex::StoredSolution(const std::filesystem::path& levelFile,
                                                      const LevelData& level) const
{
    const std::optional<std::int16_t> number = LevelNumberOf(levelFile.filename().string());
    if (!number) return std::nullopt;
    const std::optional<Entry> entry = Find(*number, levelFile);
    // An entry lacking either the solution or the checksum gives no solution.
    if (!entry || entry->solution.empty() || entry->level.empty()) return std::nullopt;
    // Checksums the text level would be written as, the same as LevelChecksum::OfLevel.
    if (LevelChecksum::Of(modMap::LevelFileText(level.Cells, level.Header)) != entry->level) return std::nullopt;
    return entry->solution;
}

}  // namespace corridane
