// Tests of the play command on the game's own logic.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "LevelSolver.h"
#include "MazeTool.h"

#include "maze/Maze.h"

namespace corridane {
namespace {

// Entrance (11, 11), a blue key right of it, then an Explosive; a box below the key; the exit at (11, 13).
constexpr const char* Fixture = "floor #204060\n"
                                "at 10 10\n"
                                "wall # 0\n"
                                "map\n"
                                "#####\n"
                                "#@b*#\n"
                                "#.$.#\n"
                                "#>..#\n"
                                "#####\n";

using LevelPlayerTest = LevelFixture;

TEST_F(LevelPlayerTest, ReportsTheGameStateAsOneLineOfJson)
{
    const auto path = LevelFile(Fixture);
    std::ostringstream out, err;
    // Take the key, walk, take the Explosive, walk, lay the bomb and let two ticks burn its fuse.
    ASSERT_EQ(MazeTool::Run({"play", path.string(), "RR R R B TT"}, out, err), MazeTool::Success) << err.str();
    EXPECT_EQ(out.str(), "{\"player\":[13,11],\"facing\":1,\"keys\":[1,0,0,0],\"bombs\":0,"
                         "\"bomb\":{\"x\":13,\"y\":11,\"fuse\":48},\"playing\":true,\"won\":false,\"level\":1,"
                         "\"origin\":[5,35],\"revealed\":15,\"sounds\":[\"start.wav\",\"key.wav\",\"retrieve.wav\"]}\n");
}

TEST_F(LevelPlayerTest, TheBlastClearsTheBoxAndTheExitWins)
{
    const auto path = LevelFile(Fixture);
    std::string error;
    const auto report = LevelPlayer::Play(path, "RRRRB" + std::string(LevelSolver::FuseTicks, 'T') + "DLLD", std::nullopt, error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->Won);
    EXPECT_FALSE(report->Playing);
    EXPECT_EQ(report->BombFuse, 0);
    EXPECT_EQ((std::pair{report->PlayerX, report->PlayerY}), (std::pair{11, 13}));
    EXPECT_EQ(report->Sounds, (std::vector<std::string>{"start.wav", "key.wav", "retrieve.wav", "bomb.wav", "win.wav"}));
}

TEST_F(LevelPlayerTest, BlanksAreIgnoredAndAnyOtherCharacterRunsNothing)
{
    const auto path = LevelFile(Fixture);
    const auto saved = folder / "saved.mze";
    std::string error;
    EXPECT_FALSE(LevelPlayer::Play(path, "RR x", saved, error));
    EXPECT_NE(error.find("bad key 'x'"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(saved));

    std::ostringstream out, err;
    EXPECT_EQ(MazeTool::Run({"play", path.string(), "R\tU?"}, out, err), MazeTool::BadArguments);
    EXPECT_EQ(out.str(), "");

    const auto spaced = LevelPlayer::Play(path, " R\tR\n", std::nullopt, error);
    const auto plain = LevelPlayer::Play(path, "RR", std::nullopt, error);
    ASSERT_TRUE(spaced && plain);
    EXPECT_EQ(spaced->ToJson(), plain->ToJson());
}

TEST_F(LevelPlayerTest, TicksDoNothingWhileNoBombBurns)
{
    const auto path = LevelFile(Fixture);
    std::string error;
    const auto ticked = LevelPlayer::Play(path, "TTTRT", std::nullopt, error);
    const auto plain = LevelPlayer::Play(path, "R", std::nullopt, error);
    ASSERT_TRUE(ticked && plain);
    EXPECT_EQ(ticked->ToJson(), plain->ToJson());
}

TEST_F(LevelPlayerTest, SaveWritesTheFinalGridAndHeader)
{
    const auto path = LevelFile(Fixture);
    const auto saved = folder / "after.mze";
    std::ostringstream out, err;
    ASSERT_EQ(MazeTool::Run({"play", path.string(), "RRR", "--save", saved.string()}, out, err), MazeTool::Success);
    const LevelFileResult read = LevelFile::Read(saved);
    ASSERT_TRUE(read.Level);
    EXPECT_EQ(read.Level->Cells.At(12, 11), CellCode::Floor);       // the key taken
    EXPECT_EQ(read.Level->Cells.At(13, 11), CellCode::Floor);       // the Explosive taken
    EXPECT_EQ(read.Level->Cells.At(12, 12), CellCode::MoveableBox);
    EXPECT_EQ(read.Level->Cells.At(10, 10), 0);
    EXPECT_EQ((std::pair{read.Level->ExitX, read.Level->ExitY}), (std::pair<std::int16_t, std::int16_t>{11, 13}));
    EXPECT_EQ(read.Level->lgMazeColor, 0x60 * 65536 + 0x40 * 256 + 0x20);

    std::ostringstream out2, err2;
    const auto nowhere = folder / "missing-folder" / "x.mze";
    EXPECT_EQ(MazeTool::Run({"play", path.string(), "R", "--save", nowhere.string()}, out2, err2), MazeTool::BadArguments);
    EXPECT_NE(err2.str().find("cannot write"), std::string::npos);
}

TEST_F(LevelPlayerTest, AFileThatIsNotALevelIsAClearError)
{
    const auto notLevel = TextFile("hello\r\n", "hello.mze");
    std::ostringstream out, err;
    EXPECT_EQ(MazeTool::Run({"play", notLevel.string(), "R"}, out, err), MazeTool::BadArguments);
    EXPECT_NE(err.str().find("cannot read " + notLevel.string() + " as a level"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace corridane
