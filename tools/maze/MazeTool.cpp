// Argument handling and output of each level tool command.
#include "MazeTool.h"

#include "LevelFile.h"
#include "LevelPlayer.h"
#include "LevelRenderer.h"
#include "PackTool.h"
#include "solver/LevelAnalyzer.h"
#include "solver/LevelHint.h"
#include "solver/LevelReport.h"
#include "solver/LevelSolver.h"
#include "solver/LevelSource.h"
#include "solver/PackFile.h"

#include "maze/modMap.h"
#include "sprites/SpriteSheetLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

namespace corridane {
namespace {

using Args = std::vector<std::string>;

// Printed to out on --help, and to err after every message from BadUsage.
constexpr const char* Usage =
    "Usage: corridane-maze COMMAND ...\n"
    "       corridane-maze --help | --version\n"
    "  build SOURCE OUT.mze          turn a level source into a level file\n"
    "  check FILE.mze                list what is wrong with a level file\n"
    "  solve FILE.mze [--max-states N] [--max-memory SIZE] [--max-seconds S]\n"
    "                                print a shortest winning key string\n"
    "  play FILE.mze KEYS [--save OUT.mze]\n"
    "  play FILE.mze --keys-file KEYFILE|- [--save OUT.mze]\n"
    "                                play KEYS (U D L R arrows, B Space, T bomb timer tick,\n"
    "                                Z undo, Y redo),\n"
    "                                or the keys in KEYFILE or on standard input (-),\n"
    "                                and print the game's state as JSON\n"
    "  hint FILE.mze [KEYS | --keys-file KEYFILE|-] [--max-states N] [--max-memory SIZE]\n"
    "       [--max-seconds S]\n"
    "                                play KEYS as play does, then print as JSON whether the level\n"
    "                                can still be won, with the keys left and the next one, or\n"
    "                                the longest prefix of KEYS after which it still could;\n"
    "                                a state on the stored solution that a levels.ini beside\n"
    "                                MazeN.mze holds for that very level is answered from it\n"
    "  render FILE.mze OUT.png [--fog]\n"
    "                                draw the used part of the board as the game shows it\n"
    "  analyze FILE.mze [--json] [--max-states N] [--max-memory SIZE] [--max-seconds S]\n"
    "                                print the par, the mechanics needed and a way to get stuck\n"
    "                                each search stops after N states (20000000) or when its\n"
    "                                tables reach SIZE bytes (K, M, G count in 1024s; 1G or a\n"
    "                                quarter of the memory, whichever is less); the whole command\n"
    "                                stops after S seconds of CPU time (no bound unless given)\n"
    "  pack build OUT.corridane-pack --name NAME --author WHO [--licence L] [--version V]\n"
    "       [--description D] LEVEL...\n"
    "                                make a pack of the levels (.lvl or .mze), each with the\n"
    "                                solution in LEVEL.solution beside it or a shortest one\n"
    "                                from the solver; a level that is not won is refused\n"
    "  pack check FILE.corridane-pack [--max-states N] [--max-memory SIZE] [--max-seconds S]\n"
    "                                replay every solution and print one JSON line per level\n"
    "  pack unpack FILE.corridane-pack DIR\n"
    "                                write each level as DIR/NN.mze and DIR/NN.solution\n";

// Every argument error names the program, prints the usage and ends with BadArguments (2).
int BadUsage(std::ostream& err, const std::string& message)
{
    err << "corridane-maze: " << message << "\n" << Usage;
    return MazeTool::BadArguments;
}

// Everything left in the stream, or nothing when reading it fails.
std::optional<std::string> ReadAll(std::istream& in)
{
    std::ostringstream text;
    // Copying rdbuf reads to the end; only a failed read (bad) gives nothing, and an empty stream
    // gives an empty string.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The whole text of the file at path, or nothing when it is a folder or cannot be read.
std::optional<std::string> ReadText(const std::string& path)
{
    std::error_code error;
    // The error_code overload keeps a filesystem failure from throwing; such a path counts as no
    // folder and the open below decides.
    if (std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return ReadAll(in);
}

// The whole text must be digits: from_chars stops at the first other character, so "12x" fails on
// ptr, "99999999999999999999999" fails on range, and "0" is refused.
std::optional<std::size_t> ParseCount(const std::string& text)
{
    std::size_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || ptr != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

// A size in bytes with an optional K, M or G suffix (powers of 1024), above 0.
std::optional<std::size_t> ParseSize(std::string text)
{
    std::size_t scale = 1;
    if (!text.empty()) {
        // The suffix is case-blind: "512m" finds M at index 1, giving scale 1 << 20.
        const std::string suffixes = "KMG";
        if (const auto at = suffixes.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
            at != std::string::npos) {
            // K, M and G sit at indexes 0, 1 and 2, so the shift is 10, 20 or 30 bits.
            scale = std::size_t{1} << (10 * (at + 1));
            text.pop_back();
        }
    }
    const auto value = ParseCount(text);
    // Overflow is checked by division before multiplying; "2G" gives 2 × 1073741824 = 2147483648,
    // while a bare "G" leaves an empty text that ParseCount refuses.
    if (!value || *value > std::numeric_limits<std::size_t>::max() / scale) return std::nullopt;
    return *value * scale;
}

// A number of seconds above 0, such as 2 or 1.5.
std::optional<double> ParseSeconds(const std::string& text)
{
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // !(value > 0) turns away zero, negatives and NaN, and isfinite turns away "inf", which
    // from_chars accepts.
    if (ec != std::errc{} || ptr != text.data() + text.size() || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads the search options of solve and analyze from args[from] on into limits; json too when given.
// Gives an error message for the first option it cannot read.
std::optional<std::string> ParseSearchOptions(const Args& args, std::size_t from, SearchLimits& limits, bool* json)
{
    // A later option of the same name overrides an earlier one; a value flag with no argument
    // after it, or --json where json is null, falls through to unknown option.
    for (std::size_t i = from; i < args.size(); ++i) {
        if (json && args[i] == "--json") {
            *json = true;
        } else if (args[i] == "--max-states" && i + 1 < args.size()) {
            const auto bound = ParseCount(args[++i]);
            if (!bound) return "--max-states takes a whole number above 0";
            limits.MaxStates = *bound;
        } else if (args[i] == "--max-memory" && i + 1 < args.size()) {
            const auto bound = ParseSize(args[++i]);
            if (!bound) return "--max-memory takes a size above 0, such as 512M or 2G";
            limits.MaxBytes = *bound;
        } else if (args[i] == "--max-seconds" && i + 1 < args.size()) {
            const auto bound = ParseSeconds(args[++i]);
            if (!bound) return "--max-seconds takes a number of seconds above 0, such as 1.5";
            limits.MaxSeconds = *bound;
        } else {
            return "unknown option '" + args[i] + "'";
        }
    }
    return std::nullopt;
}

// Why a search gave up, for people.
std::string StopMessage(SearchStop stop, std::size_t states, const SearchLimits& limits)
{
    // MaxBytes >> 20 rounds down to whole MiB, so 1536K (1572864 bytes) prints as 1.
    std::ostringstream text;
    if (stop == SearchStop::Memory)
        text << "search stopped at the memory bound of " << (limits.MaxBytes >> 20) << " MiB after " << states
             << " states";
    else if (stop == SearchStop::Time)
        text << "search stopped at the time bound of " << limits.MaxSeconds << " s after " << states << " states";
    else text << "no solution found within " << states << " states, the state bound";
    return text.str();
}

// "path:line: unreadable: ..." for a level file that opened but could not be read to its end.
std::string Unreadable(const std::string& path, const LevelFileResult& file)
{
    std::ostringstream text;
    // FailedLine and ValuesRead come from the reader; ValueCount is the number a whole level file
    // holds.
    text << path << ":" << file.FailedLine << ": unreadable: reading stopped after " << file.ValuesRead << " of the "
         << modMap::ValueCount << " values\n";
    return text.str();
}

// Reads a level file for a command; on failure says why on err and gives nothing.
std::optional<LevelData> ReadLevel(const std::string& path, std::ostream& err)
{
    LevelFileResult file = LevelFile::Read(path);
    // An unopened file and one that opened but did not read through get different messages; either
    // way the empty Level is returned.
    if (!file.Opened) err << "corridane-maze: " << LevelFile::Failure("open", path) << "\n";
    else if (!file.Level) err << Unreadable(path, file);
    return std::move(file.Level);
}

int Build(const Args& args, std::ostream&, std::ostream& err)
{
    // Exactly two arguments: the source and the output file.
    if (args.size() != 2) return BadUsage(err, "build takes a source and an output file");
    const std::string& source = args[0];
    // Only a file on disk is read, so a pipe or device given by mistake is refused instead of waited on.
    std::error_code error;
    // A missing path just tests false here, so ReadText is not tried.
    const auto text = std::filesystem::is_regular_file(source, error) ? ReadText(source) : std::nullopt;
    if (!text) return BadUsage(err, LevelFile::Failure("read", source));
    const LevelSourceResult parsed = LevelSource::Parse(*text);
    if (!parsed.Level) {
        // A parse error is reported as path:line: message and counts as a finding, not a bad
        // argument, since the file itself was read.
        err << source << ":" << parsed.ErrorLine << ": " << parsed.Error << "\n";
        return MazeTool::Findings;
    }
    const std::string findings = LevelReport::CheckText(source, *parsed.Level);
    err << findings;
    // Findings go to err, and any finding stops the level file from being written.
    if (!findings.empty()) return MazeTool::Findings;
    if (!LevelFile::Write(*parsed.Level, args[1])) {
        err << "corridane-maze: " << LevelFile::Failure("write", args[1]) << "\n";
        return MazeTool::BadArguments;
    }
    return MazeTool::Success;
}

int Check(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) return BadUsage(err, "check takes one level file");
    const std::string& path = args[0];
    LevelFileResult file = LevelFile::Read(path);
    // Only a file that cannot be opened is a usage error; unreadable content is reported on out as
    // a finding.
    if (!file.Opened) return BadUsage(err, LevelFile::Failure("open", path));
    if (!file.Level) {
        out << Unreadable(path, file);
        return MazeTool::Findings;
    }
    const std::string findings = LevelReport::CheckText(path, *file.Level);
    out << findings;
    return findings.empty() ? MazeTool::Success : MazeTool::Findings;
}

int Solve(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return BadUsage(err, "solve takes one level file");
    SearchLimits limits;
    // Options start after the level file at args[0].
    if (const auto problem = ParseSearchOptions(args, 1, limits, nullptr)) return BadUsage(err, *problem);
    const auto level = ReadLevel(args[0], err);
    if (!level) return MazeTool::BadArguments;
    const SolveResult result = LevelSolver::Solve(*level, limits);
    if (!result.Solved) {
        // HitLimit separates a search that gave up at a bound from one that tried every state and
        // found none.
        if (result.HitLimit) out << StopMessage(result.Stop, result.States, limits) << "\n";
        else out << "no solution: every state tried, " << result.States << " states\n";
        return MazeTool::Findings;
    }
    // The key string stands alone on out so it can be piped on; the summary goes to err.
    out << result.Keys << "\n";
    err << "solved: " << result.Keys.size() << " keys, " << result.States << " states\n";
    return MazeTool::Success;
}

// The keys in the file at keyFile, or on standard input for "-": key strings may be far longer than a
// command line.
std::optional<std::string> ReadKeys(const std::string& keyFile)
{
    // "-" means standard input; anything else is a path.
    return keyFile == "-" ? ReadAll(std::cin) : ReadText(keyFile);
}

int Analyze(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return BadUsage(err, "analyze takes one level file");
    bool json = false;
    SearchLimits limits;
    if (const auto problem = ParseSearchOptions(args, 1, limits, &json)) return BadUsage(err, *problem);
    const auto level = ReadLevel(args[0], err);
    if (!level) return MazeTool::BadArguments;
    const LevelAnalysis analysis = LevelAnalyzer::Analyze(*level, limits);
    out << (json ? analysis.ToJson() + "\n" : LevelReport::AnalysisText(analysis));
    // Success needs a shortest solution found with no search bound reached.
    return analysis.Shortest.Solved && !analysis.HitLimit() ? MazeTool::Success : MazeTool::Findings;
}

int Play(const Args& args, std::ostream& out, std::ostream& err)
{
    Args rest = args;
    std::optional<std::filesystem::path> saveTo;
    // --save is taken only as the last two arguments and stripped first: play a.mze RUL --save
    // b.mze leaves rest as {a.mze, RUL}.
    if (rest.size() >= 4 && rest[rest.size() - 2] == "--save") {
        saveTo = rest.back();
        rest.resize(rest.size() - 2);
    }
    // The keys-file form is exactly level, --keys-file and a path.
    const bool fromFile = rest.size() == 3 && rest[1] == "--keys-file";
    if (rest.size() != 2 && !fromFile)
        return BadUsage(err, "play takes a level file, KEYS or --keys-file KEYFILE|-, and optionally --save OUT");
    const auto keys = fromFile ? ReadKeys(rest[2]) : rest[1];
    // Only the keys-file form can fail here, so rest[2] exists.
    if (!keys) return BadUsage(err, LevelFile::Failure("read keys from", rest[2]));
    std::string error;
    const auto report = LevelPlayer::Play(rest[0], *keys, saveTo, error);
    // No report means the level could not be played; a report with an error still prints its
    // state, then the error, and exits 2.
    if (!report) return BadUsage(err, error);
    out << report->ToJson() << "\n";
    if (!error.empty()) {
        err << "corridane-maze: " << error << "\n";
        return MazeTool::BadArguments;
    }
    return MazeTool::Success;
}

// Default stream formatting: 1.5 prints as "1.5", 2 as "2".
std::string SecondsText(double seconds)
{
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// The search bound that stopped a hint, for people.
std::string HintStopReason(SearchStop stop, const SearchLimits& limits)
{
    switch (stop) {
    case SearchStop::Memory:
        return "the search stopped at the memory bound of " + std::to_string(limits.MaxBytes >> 20) + " MiB";
    case SearchStop::Cancelled: return "the search was cancelled";
    case SearchStop::Time: return "the search stopped at the time bound of " + SecondsText(limits.MaxSeconds) + " s";
    // The state bound and any other stop share this wording.
    default: return "the search stopped at the state bound of " + std::to_string(limits.MaxStates) + " states";
    }
}

// stepsBack: on a lost level, the undo steps back to the last winnable state, as the game counts them.
std::string HintJson(const HintAnswer& answer, std::optional<std::size_t> stepsBack, const SearchLimits& limits)
{
    // Shapes: {"winnable": true, "left": N[, "next": first of way]}, {"winnable": false,
    // "last_winnable": K or null, "steps_back": S or null}, or {"winnable": null, "reason": text}.
    std::ostringstream json;
    switch (answer.verdict) {
    case HintAnswer::Verdict::Winnable:
        json << "{\"winnable\": true, \"left\": " << answer.way.size();
        if (!answer.way.empty()) json << ", \"next\": \"" << answer.way.front() << "\"";
        break;
    case HintAnswer::Verdict::Lost:
        json << "{\"winnable\": false, \"last_winnable\": ";
        if (answer.lastWinnable) json << *answer.lastWinnable;
        else json << "null";
        json << ", \"steps_back\": ";
        if (stepsBack) json << *stepsBack;
        else json << "null";
        break;
    case HintAnswer::Verdict::Stopped:
        json << "{\"winnable\": null, \"reason\": \"" << HintStopReason(answer.stop, limits) << "\"";
        break;
    }
    json << "}";
    return json.str();
}

int Hint(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return BadUsage(err, "hint takes a level file, optionally KEYS or --keys-file KEYFILE|-");
    // Index in args where the search options begin.
    std::size_t options = 1;
    // Without keys the empty string is played, so the hint is for the start.
    std::optional<std::string> keys = std::string();
    if (args.size() >= 3 && args[1] == "--keys-file") {
        keys = ReadKeys(args[2]);
        if (!keys) return BadUsage(err, LevelFile::Failure("read keys from", args[2]));
        options = 3;
    } else if (args.size() >= 2 && !args[1].starts_with("--")) {
        keys = args[1];
        options = 2;
    }
    SearchLimits limits;
    if (const auto problem = ParseSearchOptions(args, options, limits, nullptr)) return BadUsage(err, *problem);
    const auto level = ReadLevel(args[0], err);
    if (!level) return MazeTool::BadArguments;
    std::string error;
    const auto played = LevelPlayer::Play(args[0], *keys, std::nullopt, error);
    if (!played) return BadUsage(err, error);

    HintAnswer answer;
    std::optional<std::size_t> stepsBack;
    // An already won level is Winnable with the answer's default way.
    if (played->Won) {
        answer.verdict = HintAnswer::Verdict::Winnable;
    } else {
        std::string pressed;
        // Whitespace is dropped so line breaks in a keys file do not count as keys.
        std::ranges::copy_if(*keys, std::back_inserter(pressed),
                             [](char key) { return !std::isspace(static_cast<unsigned char>(key)); });
        // The searches play U D L R B T as the game does; undo and redo are played by the game itself, and
        // what is left of a prefix holding them is its kept run.
        const bool undoes = pressed.find_first_of("ZY") != std::string::npos;
        // keysTo(length) gives the keys the searches replay for the first length pressed keys: the
        // prefix itself, or, once Z or Y appear, the kept run the game leaves after playing that
        // prefix.
        const auto keysTo = [&](std::size_t length) {
            if (!undoes) return pressed.substr(0, length);
            std::string unused;
            return LevelPlayer::Play(args[0], std::string_view(pressed).substr(0, length), std::nullopt, unused)
                ->KeptRun();
        };
        std::optional<SolutionPath> stored = SolutionPath::StoredBeside(args[0], *level);
        // Null when no stored solution is found beside the level.
        SolutionPath* const solution = stored ? &*stored : nullptr;
        // Started once, so both Ask calls below draw on the same clock.
        const SearchLimits started = limits.Started();  // both searches share the time
        answer = LevelHint::Ask(*level, pressed.size() + 1, keysTo, started, solution);
        if (answer.verdict == HintAnswer::Verdict::Lost && answer.lastWinnable) {
            // The game's F1 looks back over its kept steps, where a key that changed nothing is no step.
            const HintAnswer game = LevelHint::AskAfterSteps(*level, played->KeptSteps, started, solution);
            // If the second search stops, its Stopped answer replaces the first, and winnable
            // prints null.
            if (game.verdict == HintAnswer::Verdict::Stopped) answer = game;
            else if (game.lastWinnable) stepsBack = played->KeptSteps.size() - *game.lastWinnable;
        }
    }
    out << HintJson(answer, stepsBack, limits) << "\n";
    // Winnable and lost both succeed; only a stopped search is a finding.
    return answer.verdict == HintAnswer::Verdict::Stopped ? MazeTool::Findings : MazeTool::Success;
}

int Render(const Args& args, std::ostream&, std::ostream& err)
{
    // Exactly two arguments, or three with --fog as the third.
    const bool fog = args.size() == 3 && args[2] == "--fog";
    if (args.size() != 2 && !fog)
        return BadUsage(err, "render takes a level file, a picture file and optionally --fog");
    const auto level = ReadLevel(args[0], err);
    if (!level) return MazeTool::BadArguments;
    auto sheets = std::make_unique<SpriteSheets>();
    // A non-empty message means the sprite sheets did not load; nothing is drawn.
    const QString problem = SpriteSheetLoader().Load(*sheets);
    if (!problem.isEmpty()) {
        err << "corridane-maze: " << problem.toStdString() << "\n";
        return MazeTool::BadArguments;
    }
    // The format is set to PNG whatever the output name's extension; save returning false means
    // nothing was written.
    if (!LevelRenderer::Render(*level, *sheets, fog).save(QString::fromStdString(args[1]), "PNG")) {
        err << "corridane-maze: " << LevelFile::Failure("write", args[1]) << "\n";
        return MazeTool::BadArguments;
    }
    return MazeTool::Success;
}

int PackBuild(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) return BadUsage(err, "pack build takes an output file, --name, --author and levels");
    PackBuildRequest request;
    request.Out = args[0];
    LevelPack& header = request.Header;
    // Each header flag points at the field it fills, so a repeated flag keeps its last value.
    const std::map<std::string, std::string*> fields{
        {"--name", &header.Name},       {"--author", &header.Author},           {"--licence", &header.Licence},
        {"--version", &header.Version}, {"--description", &header.Description},
    };
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto field = fields.find(args[i]);
        // A known flag with no value after it, or an unknown one, is refused; any other argument
        // is a level, kept in order.
        if (field != fields.end() && i + 1 < args.size()) *field->second = args[++i];
        else if (args[i].starts_with("--")) return BadUsage(err, "unknown option '" + args[i] + "'");
        else request.Levels.emplace_back(args[i]);
    }
    if (header.Name.empty() || header.Author.empty()) return BadUsage(err, "pack build needs --name and --author");
    // A pack holds between 1 and MostLevels levels.
    if (request.Levels.empty() || request.Levels.size() > PackFile::MostLevels)
        return BadUsage(err, "a pack holds 1 to " + std::to_string(PackFile::MostLevels) + " levels");
    return PackTool::Build(request, out, err);
}

int Pack(const Args& args, std::ostream& out, std::ostream& err)
{
    // With no arguments what is empty, matches none of the names and ends in the final usage
    // error.
    const std::string what = args.empty() ? "" : args[0];
    const Args rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (what == "build") return PackBuild(rest, out, err);
    if (what == "check") {
        if (rest.empty()) return BadUsage(err, "pack check takes a pack file");
        SearchLimits limits;
        // Options follow the pack file at rest[0].
        if (const auto problem = ParseSearchOptions(rest, 1, limits, nullptr)) return BadUsage(err, *problem);
        return PackTool::Check(rest[0], limits, out, err);
    }
    if (what == "unpack") {
        if (rest.size() != 2) return BadUsage(err, "pack unpack takes a pack file and a folder");
        return PackTool::Unpack(rest[0], rest[1], out, err);
    }
    return BadUsage(err, "pack takes build, check or unpack");
}

}  // namespace

int MazeTool::Run(const Args& args, std::ostream& out, std::ostream& err)
{
    using Command = std::function<int(const Args&, std::ostream&, std::ostream&)>;
    // Built once on the first call; each entry gets the arguments after the command name.
    static const std::map<std::string, Command> commands{
        {"build", Build},   {"check", Check},     {"solve", Solve}, {"play", Play},
        {"render", Render}, {"analyze", Analyze}, {"hint", Hint},   {"pack", Pack},
    };
    if (args.empty()) return BadUsage(err, "no command given");
    // --help and --version count only as the first argument and write to out with status 0.
    if (args[0] == "--help") {
        out << Usage;
        return Success;
    }
    if (args[0] == "--version") {
        out << "corridane-maze " << CORRIDANE_VERSION << "\n";
        return Success;
    }
    const auto command = commands.find(args[0]);
    if (command == commands.end()) return BadUsage(err, "unknown command '" + args[0] + "'");
    return command->second(Args(args.begin() + 1, args.end()), out, err);
}

}  // namespace corridane
