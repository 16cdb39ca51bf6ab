// Making, checking and unpacking packs for the level tool.
#include "PackTool.h"

#include "LevelFile.h"
#include "MazeTool.h"
#include "maze/AtomicFile.h"
#include "rules/RunLetters.h"
#include "solver/LevelSolver.h"
#include "solver/LevelSource.h"
#include "solver/PackFile.h"
#include "solver/SolutionPath.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace corridane {
namespace {

// The whole text of a regular file, or nothing when there is none or it cannot be read.
std::optional<std::string> RegularFileText(const std::filesystem::path& path)
{
    // With an error code, is_regular_file does not throw: a missing path, a folder or a failed
    // status check all give nothing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An ifstream that failed to open has its failbit set, so a file that exists but cannot be
    // opened also gives nothing.
    if (!in) return std::nullopt;
    return text.str();
}

// text without its blanks and line ends: a solution file may wrap its letters.
std::string WithoutBlanks(std::string text)
{
    // The cast keeps bytes above 0x7F from reaching isspace as negative values.
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    return text;
}

// A text as a JSON string.
std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') json.append(1, '\\').append(1, c);
        else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view HexDigits = "0123456789abcdef";
            json.append("\\u00").append(1, HexDigits[(c >> 4) & 0xF]).append(1, HexDigits[c & 0xF]);
        } else json += c;
    }
    return json + "\"";
}

// One level given to pack build, read and given its solution; Status says how far it got.
class LevelForPack {
public:
    // All the work happens here: Solve runs only when Read succeeded, so Status is settled once
    // the object exists.
    LevelForPack(const std::filesystem::path& path, const SearchLimits& limits, std::ostream& err)
        : path_(path), err_(err)
    {
        if (Read()) Solve(limits);
    }

    int Status() const { return status_; }
    // Moves the level out, so it is called once, and only when Status is Success, as Build does.
    PackLevel&& Level() { return std::move(level_); }

private:
    // Prints the reason as one line and records the status; it returns false so Read and Solve can
    // return its result directly.
    bool Refuse(int status, const std::string& why)
    {
        err_ << why << "\n";
        status_ = status;
        return false;
    }

    bool Read()
    {
        const std::string name = path_.string();
        // The file name without its extension is the title unless a .lvl source gives a non-empty
        // one of its own.
        level_.Title = path_.stem().string();
        if (path_.extension() == ".lvl") {
            const auto text = RegularFileText(path_);
            // A file that cannot be read is a bad argument, while one that reads but fails to
            // parse is a finding, reported as name:line: error.
            if (!text) return Refuse(MazeTool::BadArguments, "corridane-maze: " + LevelFile::Failure("read", path_));
            LevelSourceResult parsed = LevelSource::Parse(*text);
            if (!parsed.Level)
                return Refuse(MazeTool::Findings, name + ":" + std::to_string(parsed.ErrorLine) + ": " + parsed.Error);
            if (!parsed.Title.empty()) level_.Title = parsed.Title;
            level_.Source = *text;
            level_.Level = std::move(*parsed.Level);
            return true;
        }
        if (path_.extension() != ".mze")
            return Refuse(MazeTool::BadArguments,
                          "corridane-maze: " + name + ": a level is a .lvl source or a .mze file");
        LevelFileResult file = LevelFile::Read(path_);
        if (!file.Level) return Refuse(MazeTool::BadArguments, "corridane-maze: " + LevelFile::Failure("read", path_));
        // A .mze level is turned back into source text because the pack stores each level's Source
        // beside the parsed level. A level the source syntax cannot express is refused.
        const LevelSourceText source = LevelSource::Write(*file.Level);
        if (!source.Text)
            return Refuse(MazeTool::Findings, name + ": cannot be written as a level source: " + source.Fault);
        level_.Source = *source.Text;
        level_.Level = std::move(*file.Level);
        return true;
    }

    // Gives the level its solution; false, after saying why, when it has none that wins.
    bool Solve(const SearchLimits& limits)
    {
        const std::string name = path_.string();
        std::filesystem::path beside = path_;
        beside.replace_extension(".solution");
        std::error_code error;
        // A .solution file beside the level, such as a.solution for a.mze, is used instead of
        // searching. If exists itself fails, it returns false and the solver runs.
        if (std::filesystem::exists(beside, error)) {
            const auto text = RegularFileText(beside);
            if (!text) return Refuse(MazeTool::BadArguments, "corridane-maze: " + LevelFile::Failure("read", beside));
            // The stripped text is what is checked, stored in the pack and later replayed by
            // Check.
            level_.Solution = WithoutBlanks(*text);
            if (!RunLetters::IsRun(level_.Solution))
                return Refuse(MazeTool::Findings, beside.string() + ": a solution holds only the letters U D L R B T");
            // Letters alone are not enough: the run must replay to a win on this very level.
            if (!SolutionPath::Of(level_.Level, level_.Solution))
                return Refuse(MazeTool::Findings,
                              name + ": its solution " + beside.string() + " does not win it with its last key");
            return true;
        }
        // The solver runs only when there is no solution file. HitLimit tells a search cut off by
        // limits apart from a proven loss.
        const SolveResult solved = LevelSolver::Solve(level_.Level, limits);
        if (solved.Solved) {
            level_.Solution = solved.Keys;
            return true;
        }
        if (solved.HitLimit)
            return Refuse(MazeTool::Findings,
                          name + ": the solver stopped at its bound; put a solution in " + beside.string());
        return Refuse(MazeTool::Findings, name + ": the solver proves that it cannot be won");
    }

    std::filesystem::path path_;
    std::ostream& err_;
    PackLevel level_;
    int status_ = MazeTool::Success;
};

// The pack in file, or nothing when it cannot be read; err then says where and why.
std::optional<LevelPack> ReadPack(const std::filesystem::path& file, std::ostream& err)
{
    PackReadResult read = PackFile::Read(file);
    if (read.Pack) return std::move(read.Pack);
    // An ErrorLine above zero points into the pack's text and gives the file:line: form; otherwise
    // the message is about the file as a whole.
    if (read.ErrorLine > 0) err << file.string() << ":" << read.ErrorLine << ": " << read.Error << "\n";
    else err << "corridane-maze: " << read.Error << "\n";
    return std::nullopt;
}

}  // namespace

int PackTool::Build(const PackBuildRequest& request, std::ostream&, std::ostream& err)
{
    // The header is copied and its levels dropped, so the pack holds only the levels named in the
    // request, in their order.
    LevelPack pack = request.Header;
    pack.Levels.clear();
    int status = MazeTool::Success;
    for (const auto& path : request.Levels) {
        LevelForPack level(path, request.Limits, err);
        // Keeps the largest status code seen. The loop goes on after a refusal, so every bad level
        // is reported in one run.
        status = std::max(status, level.Status());
        if (level.Status() == MazeTool::Success) pack.Levels.push_back(level.Level());
    }
    if (status != MazeTool::Success) {
        err << "corridane-maze: no pack written\n";
        return status;
    }
    if (const auto fault = PackFile::Write(pack, request.Out)) {
        err << "corridane-maze: " << *fault << "\n";
        return MazeTool::BadArguments;
    }
    // The summary goes to err, like every other message here, so out stays unused.
    err << "packed " << pack.Levels.size() << (pack.Levels.size() == 1 ? " level" : " levels") << " into "
        << request.Out.string() << "\n";
    return MazeTool::Success;
}

int PackTool::Check(const std::filesystem::path& file, const SearchLimits& limits, std::ostream& out, std::ostream& err)
{
    const auto pack = ReadPack(file, err);
    if (!pack) return MazeTool::BadArguments;
    int status = MazeTool::Success;
    for (std::size_t i = 0; i < pack->Levels.size(); ++i) {
        const PackLevel& level = pack->Levels[i];
        // Only the replay of the stored solution decides the status; the solver's result below is
        // just reported as par.
        const bool wins = SolutionPath::Of(level.Level, level.Solution).has_value();
        if (!wins) status = MazeTool::Findings;
        const SolveResult par = LevelSolver::Solve(level.Level, limits);
        // Levels are numbered from 1. keys is the stored solution's length, and par is the
        // solver's key count, or null when it found none within limits.
        out << "{\"level\": " << i + 1 << ", \"title\": " << JsonString(level.Title)
            << ", \"wins\": " << (wins ? "true" : "false") << ", \"keys\": " << level.Solution.size()
            << ", \"par\": " << (par.Solved ? std::to_string(par.Keys.size()) : "null") << "}\n";
    }
    return status;
}

int PackTool::Unpack(const std::filesystem::path& file, const std::filesystem::path& folder, std::ostream& out,
                     std::ostream& err)
{
    const auto pack = ReadPack(file, err);
    if (!pack) return MazeTool::BadArguments;
    std::error_code error;
    // Its error is ignored because the is_directory check decides: an existing folder is accepted,
    // and a file in its place is refused.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        err << "corridane-maze: cannot make the folder " << folder.string() << "\n";
        return MazeTool::BadArguments;
    }
    // The width is the digit count of the level count, but at least two: 9 levels give 01 to 09,
    // 120 give 001 to 120. Since i + 1 never exceeds the count, the padding below never goes
    // negative.
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(pack->Levels.size()).size());
    for (std::size_t i = 0; i < pack->Levels.size(); ++i) {
        std::string number = std::to_string(i + 1);
        number.insert(0, digits - number.size(), '0');
        const auto level = folder / (number + ".mze");
        const auto solution = folder / (number + ".solution");
        if (!LevelFile::Write(pack->Levels[i].Level, level)) {
            err << "corridane-maze: " << LevelFile::Failure("write", level) << "\n";
            return MazeTool::BadArguments;
        }
        // The solution gets a trailing line end. Any write failure stops the loop, leaving the
        // files already written in place.
        if (!AtomicFile::Write(solution, pack->Levels[i].Solution + "\n")) {
            err << "corridane-maze: " << LevelFile::Failure("write", solution) << "\n";
            return MazeTool::BadArguments;
        }
        out << number << ".mze: " << pack->Levels[i].Title << "\n";
    }
    return MazeTool::Success;
}

}  // namespace corridane
