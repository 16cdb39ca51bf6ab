// Tests of the level tool's pack commands: a pack built from sources and level files, checked and unpacked;
// levels refused for a solution that does not win or a level that cannot be won; check's verdict per level.
#include "LevelFixture.h"

#include "MazeTool.h"
#include "solver/PackFile.h"

#include <sstream>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// The par beside each source is the shortest length that the check output below is expected to
// print for it.
const std::string Corridor = RoomSource("######\n#@..>#\n######\n");    // par 3: RRR
const std::string Detour = RoomSource("#####\n#@#>#\n#...#\n#####\n");  // par 4: DRRU
const std::string Sealed = RoomSource("#####\n#@#>#\n#####\n");         // cannot be won
const std::string Keyed = RoomSource("#######\n#@r.R>#\n#######\n");    // par 6: RRRRRR, the red key and door

struct PackToolRun {
    int status;
    std::string out, err;
};

class PackCommandTest : public LevelFixture {
protected:
    // Runs the tool in this process, collecting its status and both output streams.
    static PackToolRun Tool(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        const int status = MazeTool::Run(args, out, err);
        return {status, out.str(), err.str()};
    }

    // Writes the text into the fixture's folder under name and returns the file's path as a
    // string.
    std::string Source(const std::string& name, const std::string& text) { return TextFile(text, name).string(); }

    // This path is the same for every test in the fixture, and the refusal tests check that
    // nothing appears there.
    std::string Pack() const { return (folder / "out.corridane-pack").string(); }
};

// Of the three levels, corridor has a title line and a solution file, detour is a level file with
// neither, and keyed has a solution split over two lines. A level without a title line takes its
// file name stem as its title, and a level without a solution takes the solver's.
TEST_F(PackCommandTest, BuildsAPackThatChecksAndUnpacks)
{
    const std::string corridor = Source("corridor.lvl", "title The Corridor\n" + Corridor);
    TextFile("RRR\n", "corridor.solution");
    const std::string detour = LevelFile(Detour, "detour.mze").string();  // no solution: the solver's
    const std::string keyed = Source("keyed.lvl", Keyed);
    TextFile("RRR\nRRR\n", "keyed.solution");  // a solution may wrap
    const PackToolRun build = Tool({"pack", "build", Pack(), "--name", "Three", "--author", "Ann", "--licence",
                                    "CC0-1.0", "--description", "Three rooms.", corridor, detour, keyed});
    ASSERT_EQ(build.status, MazeTool::Success) << build.err;

    const PackReadResult read = PackFile::Read(Pack());
    ASSERT_TRUE(read.Pack) << read.Error;
    EXPECT_EQ(read.Pack->Name, "Three");
    EXPECT_EQ(read.Pack->Licence, "CC0-1.0");
    ASSERT_EQ(read.Pack->Levels.size(), 3u);
    // The source is kept exactly as written, title line included.
    EXPECT_EQ(read.Pack->Levels[0].Source, "title The Corridor\n" + Corridor);
    EXPECT_EQ(read.Pack->Levels[1].Title, "detour");
    EXPECT_EQ(read.Pack->Levels[1].Solution, "DRRU");
    EXPECT_EQ(read.Pack->Levels[2].Solution, "RRRRRR");

    const PackToolRun check = Tool({"pack", "check", Pack()});
    EXPECT_EQ(check.status, MazeTool::Success) << check.err;
    // Check writes one JSON line per level: keys is the stored solution's length and par is the
    // solver's shortest.
    EXPECT_EQ(check.out,
              "{\"level\": 1, \"title\": \"The Corridor\", \"wins\": true, \"keys\": 3, \"par\": 3}\n"
              "{\"level\": 2, \"title\": \"detour\", \"wins\": true, \"keys\": 4, \"par\": 4}\n"
              "{\"level\": 3, \"title\": \"keyed\", \"wins\": true, \"keys\": 6, \"par\": 6}\n");

    // Neither "unpacked" nor "deep" exists yet, and the unpack must create both.
    const fs::path unpacked = folder / "unpacked" / "deep";
    const PackToolRun unpack = Tool({"pack", "unpack", Pack(), unpacked.string()});
    ASSERT_EQ(unpack.status, MazeTool::Success) << unpack.err;
    EXPECT_EQ(unpack.out, "01.mze: The Corridor\n02.mze: detour\n03.mze: keyed\n");
    EXPECT_EQ(ReadText(unpacked / "02.solution"), "DRRU\n");
    // The solution file's text, trailing newline included, is passed as the keys argument.
    const PackToolRun play = Tool({"play", (unpacked / "03.mze").string(), ReadText(unpacked / "03.solution")});
    EXPECT_NE(play.out.find("\"won\":true"), std::string::npos) << play.out;
}

TEST_F(PackCommandTest, BuildRefusesALevelThatIsNotWonAndWritesNothing)
{
    const std::string corridor = Source("corridor.lvl", Corridor);
    struct Case {
        std::string level;
        std::string solution;  // written beside the level unless empty
        std::string reason;
    };
    // "RRRL" reaches the exit on its third key, so its fourth key comes after the win. The sealed
    // level has no solution file, so the solver runs and proves it cannot be won.
    const Case cases[] = {
        {"losing.lvl", "RR", "does not win it with its last key"},    // stops short of the exit
        {"beyond.lvl", "RRRL", "does not win it with its last key"},  // keys after the win
        {"letters.lvl", "RRX", "holds only the letters U D L R B T"},
        {"sealed.lvl", "", "the solver proves that it cannot be won"},
    };
    for (const Case& c : cases) {
        const std::string level = Source(c.level, c.level == "sealed.lvl" ? Sealed : Corridor);
        // The solution file shares the level's name, with the ".solution" extension instead.
        if (!c.solution.empty()) TextFile(c.solution, fs::path(c.level).replace_extension(".solution").string());
        const PackToolRun build = Tool({"pack", "build", Pack(), "--name", "N", "--author", "A", corridor, level});
        // A single bad level refuses the whole build, even though corridor, listed first, is good.
        EXPECT_EQ(build.status, MazeTool::Findings) << c.level;
        EXPECT_NE(build.err.find(c.reason), std::string::npos) << build.err;
        EXPECT_NE(build.err.find("no pack written"), std::string::npos) << build.err;
        EXPECT_FALSE(fs::exists(Pack())) << c.level;
    }
    // A file of the wrong kind, a missing --name, and a name holding '/' are argument errors and
    // not findings.
    const PackToolRun wrongKind = Tool({"pack", "build", Pack(), "--name", "N", "--author", "A", Source("a.txt", "")});
    EXPECT_EQ(wrongKind.status, MazeTool::BadArguments);
    EXPECT_EQ(Tool({"pack", "build", Pack(), "--author", "A", corridor}).status, MazeTool::BadArguments);
    EXPECT_EQ(Tool({"pack", "build", Pack(), "--name", "a/b", "--author", "A", corridor}).status,
              MazeTool::BadArguments);
    EXPECT_FALSE(fs::exists(Pack()));
}

TEST_F(PackCommandTest, CheckGivesEachLevelsVerdictAndFailsOnOneBadSolution)
{
    // Each level follows a blank line and runs from its Title line through its source to its
    // Solution line. Level 2 plays RRR on the detour room, which does not win it. Level 3 wins
    // with 6 keys against a par of 4.
    const std::string pack = "Pack Mixed\nAuthor Ann\n\nTitle Good\n" + Corridor +
                             "Solution RRR\n\nTitle \"Bad\" one\n" + Detour + "Solution RRR\n\nTitle Long way\n" +
                             Detour + "Solution DLRRRU\n";
    const PackToolRun check = Tool({"pack", "check", TextFile(pack, "mixed.corridane-pack").string()});
    // Only level 2 fails, and that alone makes the status Findings. A win longer than par still
    // counts as a win.
    EXPECT_EQ(check.status, MazeTool::Findings);
    EXPECT_EQ(check.out,
              "{\"level\": 1, \"title\": \"Good\", \"wins\": true, \"keys\": 3, \"par\": 3}\n"
              "{\"level\": 2, \"title\": \"\\\"Bad\\\" one\", \"wins\": false, \"keys\": 3, \"par\": 4}\n"
              "{\"level\": 3, \"title\": \"Long way\", \"wins\": true, \"keys\": 6, \"par\": 4}\n");
    // With a bound of one state the solver finds no par, so par is null while the solution's
    // length still shows.
    const PackToolRun bounded =
        Tool({"pack", "check", TextFile(pack, "mixed.corridane-pack").string(), "--max-states", "1"});
    EXPECT_NE(bounded.out.find("\"keys\": 3, \"par\": null}"), std::string::npos) << bounded.out;
}

TEST_F(PackCommandTest, CheckAndUnpackRefuseAFileThatIsNoPack)
{
    const std::string broken = TextFile("Pack P\nAuthor A\nTitle T\n" + Corridor, "broken.corridane-pack").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"pack", "check", broken}, {"pack", "unpack", broken, (folder / "out").string()}}) {
        const PackToolRun run = Tool(args);
        EXPECT_EQ(run.status, MazeTool::BadArguments);
        EXPECT_EQ(run.err, broken + ":3: the level of line 3 has no 'Solution' line\n");
    }
    const PackToolRun missing = Tool({"pack", "check", (folder / "none.corridane-pack").string()});
    EXPECT_EQ(missing.status, MazeTool::BadArguments);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos);
    // The refused unpack must not have created its output folder.
    EXPECT_FALSE(fs::exists(folder / "out"));
}

}  // namespace
}  // namespace corridane
