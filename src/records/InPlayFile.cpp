// Reading and writing the level left in play.
#include "records/InPlayFile.h"

#include "records/IniDocument.h"
#include "records/LevelChecksum.h"
#include "records/OwnFile.h"
#include "rules/RunLetters.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace corridane {
namespace {

// The only group name Parse accepts and the one ToText writes.
constexpr const char* GroupName = "InPlay";

// The whole of text as a decimal number in [min, max], or nothing. Empty text, text with anything
// after the digits (such as "12x"), or a number out of range gives nothing.
std::optional<int> InPlayWhole(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// Only exactly "0" or "1" counts. An absent key compares unequal to both and gives nothing, so
// AfterPress and Helped are both required.
std::optional<bool> InPlayFlag(const std::optional<std::string>& text)
{
    if (text == "0") return false;
    if (text == "1") return true;
    return std::nullopt;
}

// A step is one press letter (not a tick) followed by tick letters only.
bool IsKeptStep(std::string_view step)
{
    // The first letter must be a press, not a tick, and every letter after it must be a tick.
    if (step.empty() || step.front() == RunLetters::Tick || !RunLetters::IsRun(step)) return false;
    return step.substr(1).find_first_not_of(RunLetters::Tick) == std::string_view::npos;
}

// The steps of a comma-separated list, or nothing if any step is bad. Empty text is an empty list.
// "a,,b" fails on its empty middle step, and a trailing comma fails as well.
std::optional<std::vector<std::string>> KeptStepsOf(std::string_view text)
{
    std::vector<std::string> steps;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view step = text.substr(0, comma);
        if (!IsKeptStep(step)) return std::nullopt;
        steps.emplace_back(step);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return std::nullopt;  // a comma with no step after it
    }
    return steps;
}

// Joins steps with commas, the inverse of KeptStepsOf. The empty test assumes steps are non-empty,
// as Parse gives them: an empty first step would leave the second with no comma before it.
std::string KeptStepsText(const std::vector<std::string>& steps)
{
    std::string text;
    for (const std::string& step : steps) text += (text.empty() ? "" : ",") + step;
    return text;
}

void WarnOfInPlay(const std::filesystem::path& path, const std::string& what)
{
    std::cerr << "corridane: " << path.string() << ": " << what << '\n';
}

// Under the lock: moves a damaged file out of the way. False when one is there and stays, and for a file that
// cannot be read at all, which is left as it is (moving it would lose a run that may well be whole).
bool ClearDamagedInPlay(const OwnFile& file)
{
    const FileText text = file.Read();
    if (text.status == FileText::Status::Missing) return true;
    if (text.status == FileText::Status::Unreadable) return false;
    // A TooLarge file falls through and is kept aside like an unparsable one.
    if (text.status == FileText::Status::Read && InPlayFile::Parse(text.bytes)) return true;
    const std::optional<std::filesystem::path> aside = file.KeepAside();
    if (aside) WarnOfInPlay(file.Path(), "damaged level in play, moved aside to " + aside->filename().string());
    // False when KeepAside gives no path, so Write does not overwrite a damaged file it could not
    // move.
    return aside.has_value();
}

}  // namespace

std::optional<InPlayRun> InPlayFile::Parse(std::string_view text)
{
    const std::optional<IniDocument> document = IniDocument::Parse(text);
    // The document must hold exactly one group, named InPlay.
    if (!document || document->Groups().size() != 1 || document->Groups().front().name != GroupName)
        return std::nullopt;
    const IniDocument::Group& group = document->Groups().front();
    const auto value = [&group](std::string_view key) { return IniDocument::Value(group, key); };
    const std::optional<std::string> level = value("Level");
    const std::optional<std::string> custom = value("Custom");
    const std::optional<std::string> checksum = value("Checksum");
    const std::optional<std::string> steps = value("Steps");
    const std::optional<std::string> ticks = value("Ticks");
    const std::optional<std::string> redo = value("Redo");
    const std::optional<std::string> state = value("State");
    // Six required keys (Checksum, Steps, Ticks, Redo, AfterPress, Helped), plus State if present,
    // plus one of Level or Custom. Without State that is 7 pairs. The exact count rejects unknown
    // keys, since IniDocument already refuses duplicates.
    const std::size_t known = 6 + (state ? 1 : 0);
    // Exactly one of Level and Custom may be present.
    if (level.has_value() == custom.has_value() || !checksum || !steps || !ticks || !redo ||
        group.pairs.size() != known + 1)
        return std::nullopt;
    InPlayRun run;
    if (level) {
        const std::optional<int> number = InPlayWhole(*level, INT16_MIN, INT16_MAX);
        // Only the canonical form is accepted. "007", "+7" or "-0" would not match to_string, so
        // the text always round-trips through ToText.
        if (!number || *level != std::to_string(*number)) return std::nullopt;
        run.level = static_cast<std::int16_t>(*number);
    } else {
        if (custom->empty()) return std::nullopt;
        run.custom = *custom;
    }
    // More ticks than a file of the game's own could hold as letters is no run: the length must stay countable.
    const std::optional<int> tickCount = InPlayWhole(*ticks, 0, static_cast<int>(FileText::MostBytes));
    const std::optional<bool> afterPress = InPlayFlag(value("AfterPress"));
    const std::optional<bool> helped = InPlayFlag(value("Helped"));
    std::optional<std::vector<std::string>> kept = KeptStepsOf(*steps);
    std::optional<std::vector<std::string>> undone = KeptStepsOf(*redo);
    if (!LevelChecksum::IsChecksum(*checksum) || !tickCount || !afterPress || !helped || !kept || !undone ||
        (state && !LevelChecksum::IsChecksum(*state)))
        return std::nullopt;
    run.checksum = *checksum;
    run.steps = std::move(*kept);
    run.looseTicks = *tickCount;
    run.afterPress = *afterPress;
    run.redo = std::move(*undone);
    run.helped = *helped;
    // An absent State becomes empty, matching ToText, which leaves out an empty state.
    run.state = state.value_or("");
    return run;
}

std::optional<std::string> InPlayFile::ToText(const InPlayRun& run)
{
    const std::string custom = run.custom.string();
    // A custom path must be non-empty, since an empty Custom would not parse back. It must also
    // hold no CR or LF, since a line end would split the pair across lines of the INI text.
    if (!run.level && (custom.empty() || custom.find_first_of("\r\n") != std::string::npos)) return std::nullopt;
    IniDocument::Group group{GroupName, {}};
    if (run.level) group.pairs.emplace_back("Level", std::to_string(*run.level));
    else group.pairs.emplace_back("Custom", custom);
    group.pairs.emplace_back("Checksum", run.checksum);
    group.pairs.emplace_back("Steps", KeptStepsText(run.steps));
    group.pairs.emplace_back("Ticks", std::to_string(run.looseTicks));
    group.pairs.emplace_back("AfterPress", run.afterPress ? "1" : "0");
    group.pairs.emplace_back("Redo", KeptStepsText(run.redo));
    group.pairs.emplace_back("Helped", run.helped ? "1" : "0");
    // Leaving State out keeps the pair count at 7, which Parse expects when there is no State.
    if (!run.state.empty()) group.pairs.emplace_back("State", run.state);
    IniDocument document;
    document.Add(std::move(group));
    return document.ToText();
}

InPlayFile::Contents InPlayFile::Load(const ProgramFiles& files)
{
    const OwnFile file(files, FileName);
    const FileText text = file.Read();
    // Missing gives the default Contents: status Missing with no run.
    if (text.status == FileText::Status::Missing) return {};
    if (text.status == FileText::Status::Unreadable) {
        WarnOfInPlay(file.Path(), "level in play that cannot be read (" + text.problem + ")");
        return {Status::Unreadable, std::nullopt};
    }
    std::optional<InPlayRun> run;
    // A TooLarge file is never parsed, so it is reported as Damaged.
    if (text.status == FileText::Status::Read) run = Parse(text.bytes);
    if (!run) {
        WarnOfInPlay(file.Path(), "damaged level in play");
        return {Status::Damaged, std::nullopt};
    }
    return {Status::Read, std::move(run)};
}

bool InPlayFile::Write(const ProgramFiles& files, const InPlayRun& run)
{
    const std::optional<std::string> text = ToText(run);
    // Text over the cap is refused here, because Read would later report such a file as TooLarge
    // and so damaged.
    if (!text || text->size() > FileText::MostBytes) return false;
    OwnFile file(files, FileName);
    // The order matters: take the lock, then move a damaged file aside, then write. If either of
    // the first two fails, the file on disk is left untouched.
    if (!file.Lock() || !ClearDamagedInPlay(file)) return false;
    return file.Write(*text);
}

bool InPlayFile::Remove(const ProgramFiles& files)
{
    OwnFile file(files, FileName);
    if (!file.Lock()) return false;
    // A damaged file offers nothing: it stays where the level list names it until a write keeps it aside.
    const FileText text = file.Read();
    // Only a file that parses is removed. A missing or damaged file returns true because it offers
    // no run; only an Unreadable one returns false.
    if (text.status != FileText::Status::Read || !Parse(text.bytes)) return text.status != FileText::Status::Unreadable;
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing. A file already gone
    // sets no error.
    std::filesystem::remove(file.Path(), error);
    return !error;
}

std::string InPlayFile::Notice(const ProgramFiles& files)
{
    // Read without the lock, like Load.
    const OwnFile file(files, FileName);
    std::string notice;
    const FileText text = file.Read();
    if (text.status == FileText::Status::Unreadable) {
        notice = "The level kept in play, " + file.Path().string() + ", cannot be read (" + text.problem +
                 "), so it cannot be continued. It is left as it is.";
    } else if (text.status != FileText::Status::Missing &&
               (text.status != FileText::Status::Read || !Parse(text.bytes))) {
        notice = "The level kept in play, " + file.Path().string() + ", is damaged, so it cannot be continued.";
        // The sentence about the next quit is added only when NextAside gives a path.
        if (const std::optional<std::filesystem::path> aside = file.NextAside())
            notice += " The next quit with a level in play keeps it as " + aside->string() + ".";
    }
    // Each file already kept aside adds its own line after any damage notice, joined by a line
    // break.
    for (const std::filesystem::path& kept : file.KeptAside())
        notice +=
            (notice.empty() ? "" : "\n") + std::string("A damaged level in play is kept as ") + kept.string() + ".";
    return notice;
}

}  // namespace corridane
