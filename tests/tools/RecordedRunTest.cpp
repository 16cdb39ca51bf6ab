// A shipped level won in the game writes a best run that the level tool's play command wins, and the level
// index beside the program holds every shipped level's title, par and stored solution, bound to its file.
#include "LevelFile.h"
#include "LevelToolProgram.h"
#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "records/LevelChecksum.h"
#include "records/LevelIndex.h"
#include "records/RecordsFile.h"
#include "solver/SolutionPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace corridane {
namespace {

namespace fs = std::filesystem;

const fs::path Program = test::LevelToolProgram();
const fs::path LevelSources = CORRIDANE_LEVELS_DIR;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WithoutBlanks(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return text;
}

// The standard output of the level tool run with arguments (already quoted for the shell).
std::string RunProgram(const std::string& arguments)
{
    FILE* pipe = ::popen(("'" + Program.string() + "' " + arguments + " 2>/dev/null").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) ::pclose(pipe);
    return out;
}

TEST(RecordedRunTest, TheBestRunOfAWinWinsUnderTheLevelToolsPlay)
{
    std::string pattern = (fs::temp_directory_path() / "corridane-record-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    fs::copy_file(Program.parent_path() / "Maze11.mze", folder / "Maze11.mze");

    // Level 11 needs a bomb: its shortest run holds a tick for every frame of the fuse.
    const std::string solution = WithoutBlanks(ReadText(LevelSources / "Maze11.solution"));
    const std::size_t bomb = solution.find('B');
    ASSERT_NE(bomb, std::string::npos);
    {
        HeadlessGame play(folder, HeadlessGame::Frames::Counted);
        fGame& logic = play.logic;
        logic.Form_Load();
        ASSERT_TRUE(logic.PlayLevel(11));
        // Ticks with no bomb burning, and steps taken back before and after the bomb is laid.
        for (char letter : solution.substr(0, 2) + "TT") RunFeed::Feed(logic, letter);
        logic.Form_KeyDown(PlayInput::Up);
        logic.UndoStep();
        for (char letter : solution.substr(2, bomb + 3 - 2)) RunFeed::Feed(logic, letter);
        logic.Form_KeyDown(PlayInput::Left);
        logic.UndoStep();
        for (char letter : solution.substr(bomb + 3)) RunFeed::Feed(logic, letter);
        ASSERT_EQ(logic.State.blnPlaying, False16) << "the solution wins";
    }

    const RecordsFile::Contents records = RecordsFile::Load(ProgramFiles(folder));
    ASSERT_EQ(records.status, RecordsFile::Status::Read);
    const LevelRecord& record = records.records.at(11);
    EXPECT_EQ(record.bestKeys, solution);
    EXPECT_EQ(record.BestSteps(), static_cast<int>(solution.size()));

    const std::string report = RunProgram("play '" + (folder / "Maze11.mze").string() + "' " + record.bestKeys);
    EXPECT_NE(report.find("\"won\":true"), std::string::npos) << report;
    fs::remove_all(folder);
}

TEST(RecordedRunTest, TheLevelIndexBesideTheProgramHoldsEveryShippedLevelsTitleParAndWinningSolution)
{
    const fs::path folder = Program.parent_path();
    const LevelIndex index = LevelIndex::Load(ProgramFiles(folder));
    const std::regex titleLine("^title[ \t]+(.*[^ \t\r])[ \t\r]*$");
    for (int level = 1; level <= 24; ++level) {
        SCOPED_TRACE(level);
        const std::string name = "Maze" + std::to_string(level);
        const std::optional<LevelIndex::Entry> entry =
            index.Find(static_cast<std::int16_t>(level), folder / (name + ".mze"));
        ASSERT_TRUE(entry.has_value());
        std::ifstream source(LevelSources / (name + ".lvl"));
        std::string line;
        std::smatch title;
        while (std::getline(source, line) && !std::regex_match(line, title, titleLine)) {
        }
        EXPECT_EQ(entry->title, title[1].str());
        const std::string solution = WithoutBlanks(ReadText(LevelSources / (name + ".solution")));
        EXPECT_EQ(entry->par, static_cast<int>(solution.size()));
        EXPECT_EQ(entry->solution, solution);

        // The stored solution is bound to the level file built beside it, as the game reads it.
        const fs::path file = folder / (name + ".mze");
        EXPECT_EQ(entry->level, LevelChecksum::OfFile(file));
        const LevelFileResult built = LevelFile::Read(file);
        ASSERT_TRUE(built.Level);
        EXPECT_EQ(index.StoredSolution(file, *built.Level), solution);
        EXPECT_TRUE(SolutionPath::StoredBeside(file, *built.Level));
    }
}

}  // namespace
}  // namespace corridane
