// Reading, changing and writing the player's records of the numbered levels.
#include "records/RecordsFile.h"

#include "records/IniDocument.h"
#include "records/LevelChecksum.h"
#include "records/OwnFile.h"
#include "rules/RunLetters.h"

#include <charconv>
#include <iostream>

namespace corridane {
namespace {

// A whole decimal number from min to max, nothing else.
std::optional<int> Whole(std::string_view text, int min, int max)
{
    // Base 10 only; a '+', a blank, trailing text or an overflow of int gives nothing.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

std::optional<LevelRecord> RecordOf(const IniDocument::Group& group)
{
    const std::optional<std::string> keys = IniDocument::Value(group, "BestKeys");
    const std::optional<std::string> steps = IniDocument::Value(group, "BestSteps");
    const std::optional<std::string> wins = IniDocument::Value(group, "Wins");
    const std::optional<std::string> level = IniDocument::Value(group, "Level");
    const std::optional<std::string> helped = IniDocument::Value(group, "HelpedWins");
    // IniDocument refuses a key given twice, so each known key counts at most once, and any other
    // key makes the count fall short of the pairs.
    const std::size_t known = (keys ? 1 : 0) + (steps ? 1 : 0) + (wins ? 1 : 0) + (level ? 1 : 0) + (helped ? 1 : 0);
    // Wins and Level must be there, and BestKeys and BestSteps come together or not at all.
    if (!wins || !level || known != group.pairs.size() || keys.has_value() != steps.has_value()) return std::nullopt;

    LevelRecord record;
    // At least 1: a record is only made by a win.
    const std::optional<int> winCount = Whole(*wins, 1, INT32_MAX);
    if (!winCount || !LevelChecksum::IsChecksum(*level)) return std::nullopt;
    record.wins = *winCount;
    record.level = *level;
    if (helped) {
        // Bounded by the wins just read: Wins=3 with HelpedWins=4 is refused.
        const std::optional<int> helpedCount = Whole(*helped, 0, *winCount);
        if (!helpedCount) return std::nullopt;
        record.helpedWins = *helpedCount;
    }
    if (keys) {
        // BestSteps must be the length of BestKeys: "UDLR" needs BestSteps=4; a BestSteps that is
        // no number gives nothing, which equals no length.
        if (keys->empty() || !RunLetters::IsRun(*keys) || Whole(*steps, 1, INT32_MAX) != static_cast<int>(keys->size()))
            return std::nullopt;
        record.bestKeys = *keys;
    }
    return record;
}

void Warn(const std::filesystem::path& path, const std::string& what)
{
    std::cerr << "corridane: " << path.string() << ": " << what << '\n';
}

}  // namespace

std::optional<RecordsFile::Records> RecordsFile::Parse(std::string_view text)
{
    const std::optional<IniDocument> document = IniDocument::Parse(text);
    if (!document) return std::nullopt;
    Records records;
    for (const IniDocument::Group& group : document->Groups()) {
        std::optional<RecordKey> key = RecordKey::OfGroup(group.name);
        std::optional<LevelRecord> record = RecordOf(group);
        // One bad group makes the whole text damaged, so Load reports it rather than dropping that
        // record alone.
        if (!key || !record) return std::nullopt;
        // OfGroup accepts only the spelling GroupName writes and IniDocument refuses a group name
        // given twice, so no key comes twice here.
        records.emplace(std::move(*key), std::move(*record));
    }
    return records;
}

std::string RecordsFile::ToText(const Records& records)
{
    IniDocument document;
    for (const auto& [key, record] : records) {
        IniDocument::Group group{key.GroupName(), {}};
        // The pair is written only with a kept run, as RecordOf requires both or neither.
        if (!record.bestKeys.empty()) {
            group.pairs.emplace_back("BestKeys", record.bestKeys);
            group.pairs.emplace_back("BestSteps", std::to_string(record.BestSteps()));
        }
        group.pairs.emplace_back("Wins", std::to_string(record.wins));
        // Left out at 0; RecordOf reads its absence as 0.
        if (record.helpedWins > 0) group.pairs.emplace_back("HelpedWins", std::to_string(record.helpedWins));
        group.pairs.emplace_back("Level", record.level);
        document.Add(std::move(group));
    }
    // Groups follow the map's key order: numbered levels first, then packs by name and number.
    return document.ToText();
}

RecordsFile::Contents RecordsFile::Load(const ProgramFiles& files)
{
    const OwnFile file(files, FileName);
    const FileText text = file.Read();
    // A missing file gives the default contents and no warning.
    if (text.status == FileText::Status::Missing) return {};
    if (text.status == FileText::Status::Unreadable) {
        Warn(file.Path(), "records file that cannot be read (" + text.problem + "): no record can be kept");
        return {Status::Unreadable, {}, text.problem};
    }
    std::optional<Records> records;
    // A file too large is never parsed, so records stay empty and it is reported damaged below.
    if (text.status == FileText::Status::Read) records = Parse(text.bytes);
    if (!records) {
        Warn(file.Path(), text.status == FileText::Status::TooLarge ? "records file larger than 1 MiB: damaged"
                                                                    : "damaged records file");
        return {Status::Damaged, {}, {}};
    }
    return {Status::Read, std::move(*records), {}};
}

void RecordsFile::AddWin(Records& records, const RecordKey& level, const std::string& checksum,
                         const std::optional<std::string>& run, bool helped)
{
    // operator[] makes a record with 0 wins for a level not seen before.
    LevelRecord& record = records[level];
    // A win on another level file starts the record anew: no wins, no helped wins and no best run.
    if (record.level != checksum) record = LevelRecord{{}, 0, checksum};
    // Capped at INT32_MAX, the most RecordOf accepts.
    if (record.wins < INT32_MAX) ++record.wins;
    if (helped) {
        // Kept no higher than wins, the bound RecordOf checks.
        if (record.helpedWins < record.wins) ++record.helpedWins;
        // A helped win never sets the best run.
        return;
    }
    // Only a strictly shorter run replaces the best: with a 10-letter best, a 10-letter run keeps
    // the old one and a 9-letter run takes its place.
    if (run && !run->empty() && (record.bestKeys.empty() || run->size() < record.bestKeys.size()))
        record.bestKeys = *run;
}

}  // namespace corridane
