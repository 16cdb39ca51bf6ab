// Tests of the check command: what it finds in a level file and how it answers.
#include "LevelFixture.h"

#include "MazeTool.h"
#include "solver/LevelCheck.h"

#include "maze/Maze.h"

#include <sys/stat.h>

namespace corridane {
namespace {

using LevelCheckTest = LevelFixture;

// Holds what one tool run gave back: the exit status and the text written to each of the two
// streams.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs the tool on string streams in place of the process's own output and error streams, so a
// test can check the status and both texts of a single run.
ToolRun RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = MazeTool::Run(args, out, err);
    return {status, out.str(), err.str()};
}

// The blue key 'b' stands before the blue door 'B', so check has nothing to report. It returns
// Success and prints no line at all.
TEST_F(LevelCheckTest, ACleanLevelHasNoFindings)
{
    const auto path = LevelFile("floor #000000\nwall # 0\nmap\n#####\n#@bB>\n#####\n");
    const ToolRun run = RunTool({"check", path.string()});
    EXPECT_EQ(run.status, MazeTool::Success);
    EXPECT_EQ(run.out, "");
}

TEST_F(LevelCheckTest, FindsEachFaultOnItsOwnLine)
{
    // With no 'at' line, '@' lands at (1, 0). Both red doors and the lone yellow door lack keys,
    // while 'g' serves the green door 'G', which therefore yields no finding.
    LevelData level = Parse("floor #000000\nwall # 0\nmap\n#@RR>\n#gG.Y\n");
    level.Cells.Set(1, 0, 25);  // under the entrance
    level.Cells.Set(7, 7, 30);  // no tile starts at pixel 30
    // A second cell of the same unknown code is folded into the first one's finding as "and 1
    // more" rather than getting a line of its own.
    level.Cells.Set(9, 9, 30);
    level.Cells.Set(8, 8, 13000);
    // Findings come out in this order: the entrance, then the doors, then the unknown codes. Each
    // finding names its first cell and counts the rest.
    EXPECT_EQ(LevelCheck::Findings(level), (std::vector<std::string>{
                                               "entrance (1, 0) is on a blocking cell (code 25)",
                                               "Red Door at (2, 0) and 1 more, but no Red Key",
                                               "Yellow Door at (4, 1), but no Yellow Key",
                                               "code 30, which no rule knows, at (7, 7) and 1 more",
                                               "code 13000, which no rule knows, at (8, 8)",
                                           }));

    // Only the first two findings are checked, because the faults set up above still follow after
    // them.
    level.Header.EntranceX = -1;
    level.Header.ExitY = 201;
    const auto findings = LevelCheck::Findings(level);
    ASSERT_GE(findings.size(), 2u);
    EXPECT_EQ(findings[0], "entrance (-1, 0) is off the board");
    EXPECT_EQ(findings[1], "exit (4, 201) is off the board");
}

TEST_F(LevelCheckTest, EveryCodeARuleKnowsPasses)
{
    LevelData level = Parse("floor #000000\nmap\n@>\n");
    int x = 0;
    // Places 23 codes (0 to 550 in steps of 25) at x 0–22 of row 5, then 12 codes (1000 to 12000)
    // at x 23–34. The negative code goes at x 35.
    for (std::int16_t code = 0; code <= 550; code += 25) level.Cells.Set(x++, 5, code);
    for (std::int16_t code = 1000; code <= 12000; code += 1000) level.Cells.Set(x++, 5, code);
    level.Cells.Set(x, 5, -7);  // any negative code is floor
    EXPECT_EQ(LevelCheck::Findings(level), std::vector<std::string>{});
}

TEST_F(LevelCheckTest, AFileThatStopsBeingReadableGivesItsLine)
{
    std::string text;
    for (int line = 1; line <= 1000; ++line) text += "-1\r\n";
    text += "12x\r\n";
    const auto broken = TextFile(text, "broken.mze");
    const ToolRun run = RunTool({"check", broken.string()});
    EXPECT_EQ(run.status, MazeTool::Findings);
    EXPECT_EQ(run.out, broken.string() + ":1001: unreadable: reading stopped after 1000 of the 40406 values\n");

    const auto shortFile = TextFile("-1\r\n-1\r\n", "short.mze");
    EXPECT_NE(RunTool({"check", shortFile.string()}).out.find(":3: unreadable: reading stopped after 2 of"),
              std::string::npos);
}

TEST_F(LevelCheckTest, BadArgumentsAndMissingFilesExitWithTwo)
{
    const std::string missing = (folder / "missing.mze").string();
    // Covers an empty argument list, an unknown command, missing or extra file arguments,
    // unopenable files, and a --max-states that is zero or not a number.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "a.mze", "b.mze"},
        {"check", missing},
        {"build", "only-one"},
        {"build", missing, (folder / "out.mze").string()},
        {"solve", missing},
        {"solve", missing, "--max-states", "0"},
        {"solve", missing, "--max-states", "many"},
        {"play", missing, "UD"},
        {"play", missing},
    };
    for (const auto& args : cases) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, MazeTool::BadArguments) << ::testing::PrintToString(args);
        // rfind with a start of 0 matches only at position 0, so this checks that the error text
        // begins with the tool's prefix.
        EXPECT_EQ(run.err.rfind("corridane-maze: ", 0), 0u) << ::testing::PrintToString(args) << run.err;
    }
    EXPECT_NE(RunTool({"check", missing}).err.find("cannot open " + missing), std::string::npos);
}

TEST_F(LevelCheckTest, BuildRefusesASourceWithAFaultAndWritesNothing)
{
    // A red door with no red key is a finding, so build reports it on the error stream with the
    // source name and leaves no output file behind.
    const auto source = TextFile("floor #000000\nmap\n@R>\n", "red.lvl");
    const auto output = folder / "red.mze";
    const ToolRun run = RunTool({"build", source.string(), output.string()});
    EXPECT_EQ(run.status, MazeTool::Findings);
    EXPECT_EQ(run.err, source.string() + ": Red Door at (1, 0), but no Red Key\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    // 'q' is on the source's fourth line, counting from 1, and that is the number the error gives.
    const auto typo = TextFile("floor #000000\nmap\n@>\nq\n", "typo.lvl");
    EXPECT_EQ(RunTool({"build", typo.string(), output.string()}).err,
              typo.string() + ":4: unknown map character 'q'\n");
}

TEST_F(LevelCheckTest, BuildQuotesAtMostEightyCharactersOfALongLine)
{
    const auto source = TextFile("floor #000000\n" + std::string(200'000, 'x') + "\n", "long.lvl");
    const ToolRun run = RunTool({"build", source.string(), (folder / "long.mze").string()});
    EXPECT_EQ(run.status, MazeTool::Findings);
    EXPECT_EQ(run.err, source.string() + ":2: unknown keyword '" + std::string(80, 'x') + "'...\n");
}

TEST_F(LevelCheckTest, AFolderOrAPipeGivenAsAFileIsNamedForWhatItIs)
{
    const std::string source = TextFile("floor #000000\nmap\n@>\n", "ok.lvl").string();
    const std::string level = LevelFile("floor #000000\nmap\n@>\n").string();
    const std::string pipe = (folder / "pipe.lvl").string();
    // mkfifo returns 0 once the named pipe exists; without it the pipe case could not run.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string here = folder.string();
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    const Case cases[] = {
        {{"build", here, (folder / "out.mze").string()}, "cannot read " + here + ": it is a folder"},
        {{"build", pipe, (folder / "out.mze").string()}, "cannot read " + pipe + ": it is not a regular file"},
        {{"build", source, here}, "cannot write " + here + ": it is a folder"},
        {{"check", here}, "cannot open " + here + ": it is a folder"},
        {{"solve", here}, "cannot open " + here + ": it is a folder"},
        {{"play", here, "R"}, "cannot open " + here + ": it is a folder"},
        {{"play", level, "R", "--save", here}, "cannot write " + here + ": it is a folder"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, MazeTool::BadArguments) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err.rfind("corridane-maze: " + c.complaint + "\n", 0), 0u) << run.err;
    }
}

TEST_F(LevelCheckTest, BuildWritesWhatTheGameReadsBack)
{
    // "at 3 4" puts the map's top left at (3, 4). So the wall takes code 550 there, '@' sits at
    // (4, 4), '*' at (5, 4) and '>' at (6, 4).
    const auto source = TextFile("floor #0000ff\nat 3 4\nwall # 550\nmap\n#@*>\n", "ok.lvl");
    const auto output = folder / "ok.mze";
    ASSERT_EQ(RunTool({"build", source.string(), output.string()}).status, MazeTool::Success);
    const LevelFileResult read = LevelFile::Read(output);
    ASSERT_TRUE(read.Level);
    EXPECT_EQ(read.Level->Cells.At(3, 4), 550);
    EXPECT_EQ(read.Level->Cells.At(5, 4), CellCode::Explosive);
    EXPECT_EQ(read.Level->Header.EntranceX, 4);
    EXPECT_EQ(read.Level->Header.ExitX, 6);
    // The colour's last hex pair lands in the high byte: #0000ff gives 255 * 65536, which is
    // 16711680.
    EXPECT_EQ(read.Level->Header.lgMazeColor, 255 * 65536);
}

}  // namespace
}  // namespace corridane
