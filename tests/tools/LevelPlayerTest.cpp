// Tests of the play command on the game's own logic.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "MazeTool.h"
#include "solver/LevelSolver.h"

#include "maze/Maze.h"

namespace corridane {
namespace {

// Entrance (11, 11), a blue key right of it, then an Explosive; a box below the key; the exit at (11, 13).
constexpr const char* Fixture =
    "floor #204060\n"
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
    EXPECT_EQ(out.str(),
              "{\"player\":[13,11],\"facing\":1,\"keys\":[1,0,0,0],\"bombs\":0,"
              "\"bomb\":{\"x\":13,\"y\":11,\"fuse\":48},\"playing\":true,\"won\":false,\"level\":1,"
              "\"origin\":[5,35],\"revealed\":15,\"frames\":7,"
              "\"sounds\":[\"start.wav\",\"key.wav\",\"retrieve.wav\"]}\n");
}

TEST_F(LevelPlayerTest, TheBlastClearsTheBoxAndTheExitWins)
{
    const auto path = LevelFile(Fixture);
    std::string error;
    const auto report =
        LevelPlayer::Play(path, "RRRRB" + std::string(LevelSolver::FuseTicks, 'T') + "DLLD", std::nullopt, error);
    ASSERT_TRUE(report) << error;
    EXPECT_TRUE(report->Won);
    EXPECT_FALSE(report->Playing);
    EXPECT_EQ(report->BombFuse, 0);
    EXPECT_EQ((std::pair{report->PlayerX, report->PlayerY}), (std::pair{11, 13}));
    EXPECT_EQ(report->Sounds,
              (std::vector<std::string>{"start.wav", "key.wav", "retrieve.wav", "bomb.wav", "win.wav"}));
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

// Z and Y undo and redo steps through the game's own entry points: the state and the saved level are those
// of the same play without the undone steps. Only the frames drawn and the sounds played tell them apart.
TEST_F(LevelPlayerTest, ZUndoesAndYRedoesAStep)
{
    const auto path = LevelFile(Fixture);
    const std::string lit = "RRRRB";
    const std::pair<std::string, std::string> cases[] = {
        {"Z", ""},         // nothing to undo at the start
        {"RRRZZ", "R"},    // the Explosive taken and the walk undone
        {"RRRZZY", "RR"},  // the walk redone
        {"RRRZZYY", "RRR"},
        {"RRZ L", "RL"},                                                 // a new step after an undo
        {"RRZ LY", "RL"},                                                // empties the redo list
        {lit + "TTTTZ", "RRRR"},                                         // the bomb laid and its ticks undone
        {lit + std::string(LevelSolver::FuseTicks, 'T') + "Z", "RRRR"},  // and its blast
    };
    for (const auto& [keys, same] : cases) {
        SCOPED_TRACE(keys);
        std::string error;
        const auto undone = LevelPlayer::Play(path, keys, folder / "undone.mze", error);
        const auto plain = LevelPlayer::Play(path, same, folder / "plain.mze", error);
        ASSERT_TRUE(undone && plain) << error;
        PlayReport stateOnly = *undone;
        stateOnly.Frames = plain->Frames;
        stateOnly.Sounds = plain->Sounds;
        EXPECT_EQ(stateOnly.ToJson(), plain->ToJson());
        EXPECT_EQ(ReadText(folder / "undone.mze"), ReadText(folder / "plain.mze"));
    }
}

TEST_F(LevelPlayerTest, SaveWritesTheFinalGridAndHeader)
{
    const auto path = LevelFile(Fixture);
    const auto saved = folder / "after.mze";
    std::ostringstream out, err;
    ASSERT_EQ(MazeTool::Run({"play", path.string(), "RRR", "--save", saved.string()}, out, err), MazeTool::Success);
    const LevelFileResult read = LevelFile::Read(saved);
    ASSERT_TRUE(read.Level);
    EXPECT_EQ(read.Level->Cells.At(12, 11), CellCode::Floor);  // the key taken
    EXPECT_EQ(read.Level->Cells.At(13, 11), CellCode::Floor);  // the Explosive taken
    EXPECT_EQ(read.Level->Cells.At(12, 12), CellCode::MoveableBox);
    EXPECT_EQ(read.Level->Cells.At(10, 10), 0);
    EXPECT_EQ((std::pair{read.Level->Header.ExitX, read.Level->Header.ExitY}),
              (std::pair<std::int16_t, std::int16_t>{11, 13}));
    EXPECT_EQ(read.Level->Header.lgMazeColor, 0x60 * 65536 + 0x40 * 256 + 0x20);

    std::ostringstream out2, err2;
    const auto nowhere = folder / "missing-folder" / "x.mze";
    EXPECT_EQ(MazeTool::Run({"play", path.string(), "R", "--save", nowhere.string()}, out2, err2),
              MazeTool::BadArguments);
    EXPECT_NE(err2.str().find("cannot write"), std::string::npos);
}

TEST_F(LevelPlayerTest, CountsEveryFrameTheGamePresents)
{
    const auto path = LevelFile(Fixture);
    const std::string lit = "RRRRB";  // the bomb is laid on (13, 11)
    const std::string blast = lit + std::string(LevelSolver::FuseTicks, 'T');
    struct Case {
        std::string keys;
        std::int64_t frames;
    };
    const Case cases[] = {
        {"", 1},                  // the level's start
        {"L", 2},                 // a bump into the wall draws a frame too
        {"RR", 3},                // the key taken, then the step onto its cell
        {lit, 5},                 // laying a bomb draws nothing
        {lit + "TT", 7},          // each tick of a burning fuse draws one
        {blast, 65},              // the last tick: its own frame, five explosion frames of two presents, one after
        {blast + "TTT", 65},      // ticks after the blast find the timer off
        {blast + "DLLD", 69},     // through the blasted box onto the exit, which wins
        {blast + "DLLDRUR", 69},  // keys after the win reach no level
    };
    for (const Case& c : cases) {
        std::string error;
        const auto report = LevelPlayer::Play(path, c.keys, std::nullopt, error);
        ASSERT_TRUE(report) << error;
        EXPECT_EQ(report->Frames, c.frames) << c.keys;
    }
}

// Keys that wander over a board of every item kind: a fixed walk of the given length, B and T among the arrows.
std::string Wander(std::size_t length, std::uint32_t seed)
{
    constexpr std::string_view Letters = "UDLRUDLRBTTT";
    std::string keys;
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 1664525u + 1013904223u;
        keys += Letters[(seed >> 16) % Letters.size()];
    }
    return keys;
}

TEST_F(LevelPlayerTest, CountedFramesLeaveTheGameExactlyAsDrawnFramesDo)
{
    // Two doors with their keys, two Explosives, two boxes, a door whose key is missing, and the exit.
    const auto path = LevelFile(
        "floor #204060\n"
        "at 10 10\n"
        "wall # 0\n"
        "map\n"
        "#########\n"
        "#@b*.B..#\n"
        "#.$.r.$.#\n"
        "#...R*..#\n"
        "#G.....>#\n"
        "#########\n");
    const std::string blast = "RRRRDD" + std::string(1, 'B') + "RR" + std::string(LevelSolver::FuseTicks, 'T');
    const std::string keyStrings[] = {
        "",
        "LU",                // bumps into walls
        "RRRRRRR",           // a key, an Explosive, its door, on to the wall
        "DRRUR",             // a box pushed, then blocked
        "RRRDDDRRRR",        // a door passed with its key and the exit reached
        "DDDL",              // a door whose key no one holds
        blast,               // a bomb laid and blown up
        blast + "DDLLLUUU",  // walking through the blasted cells
        "RRBTTTRRBTTTLLLL",  // a second bomb refused while the first burns
        Wander(2000, 1),
        Wander(2000, 2),
        Wander(6000, 3),
    };
    for (const std::string& keys : keyStrings) {
        std::string error;
        const auto countedFile = folder / "counted.mze", drawnFile = folder / "drawn.mze";
        const auto counted = LevelPlayer::Play(path, keys, countedFile, error, PlayFrames::Counted);
        const auto drawn = LevelPlayer::Play(path, keys, drawnFile, error, PlayFrames::Drawn);
        ASSERT_TRUE(counted && drawn) << error;
        EXPECT_EQ(counted->ToJson(), drawn->ToJson()) << keys;
        EXPECT_EQ(ReadText(countedFile), ReadText(drawnFile)) << keys;
    }
}

TEST_F(LevelPlayerTest, KeysComeFromAFileOfAnyLength)
{
    const auto path = LevelFile(Fixture);
    std::ostringstream inline_, fromFile, err;
    ASSERT_EQ(MazeTool::Run({"play", path.string(), "RRRRB TT"}, inline_, err), MazeTool::Success) << err.str();
    const auto keys = TextFile("RR\nR R\r\nB\nT T\n", "keys.txt");
    ASSERT_EQ(MazeTool::Run({"play", path.string(), "--keys-file", keys.string()}, fromFile, err), MazeTool::Success)
        << err.str();
    EXPECT_EQ(fromFile.str(), inline_.str());

    // A million keys, far beyond what one command-line argument may hold; each bump draws one frame.
    const auto million = TextFile(std::string(1'000'000, 'L'), "million.txt");
    std::ostringstream out;
    ASSERT_EQ(
        MazeTool::Run({"play", path.string(), "--keys-file", million.string(), "--save", (folder / "s.mze").string()},
                      out, err),
        MazeTool::Success)
        << err.str();
    EXPECT_NE(out.str().find("\"frames\":1000001,"), std::string::npos) << out.str();

    for (const std::string& unreadable : {(folder / "none.txt").string(), folder.string()}) {
        std::ostringstream noOut, noErr;
        EXPECT_EQ(MazeTool::Run({"play", path.string(), "--keys-file", unreadable}, noOut, noErr),
                  MazeTool::BadArguments);
        EXPECT_EQ(noErr.str().rfind("corridane-maze: cannot read keys from " + unreadable, 0), 0u) << noErr.str();
        EXPECT_EQ(noOut.str(), "");
    }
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
