// Laying bombs, the fuse counted in frames, the blast and its animation, and events during the animation.
#include "GameFixture.h"

namespace corridane::gametest {
namespace {

using Log = std::vector<std::string>;

// The player picks up the Explosive and stands on (2, 1). Boxes at (2, 2) and (3, 1) are in the blast
// block of a bomb laid there; the box at (4, 2) is two cells away; an Explosive lies at (1, 2).
const std::vector<std::string> Range = {
    "#######",
    "#S*x..#",
    "#*x.x.#",
    "#######",
};

class BombTest : public GameFixture {
protected:
    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) logic.tmrBomb_Timer();
    }

    // The log of one blast: the sound, five frames with their explosion, the closing frame, and the frame
    // the blast started in.
    static Log BlastLog()
    {
        Log log{"Wave bomb.wav async"};
        for (int k = 0; k < fGame::ExplosionFrames; ++k)
            log.insert(log.end(), {"Present", "Present", "Pump", "Pause 50"});
        log.insert(log.end(), {"Timer off 15", "Present", "Present"});
        return log;
    }
};

TEST_F(BombTest, SpaceLaysABombOnlyWhenOneIsCarriedAndNoneBurns)
{
    Play({"#####", "#S**#", "#####"});
    Press("RRR");  // take, walk, take: two bombs, standing on (2, 1)
    services.ClearLog();

    Press("B");
    EXPECT_EQ(services.log, (Log{"Counter 1x", "Timer on 15"})) << "no sound, no frame";
    EXPECT_EQ(state.numBombs, 1);
    EXPECT_EQ(state.bombX, 2);
    EXPECT_EQ(state.bombY, 1);
    EXPECT_EQ(state.bombFuse, fGame::BombFuseFrames);
    EXPECT_EQ(state.bombBlink, 0);
    EXPECT_TRUE(logic.Hud().BombTimerOn());

    services.ClearLog();
    Press("B");
    EXPECT_TRUE(services.log.empty()) << "a bomb burns already";
    EXPECT_EQ(state.numBombs, 1);
    EXPECT_EQ(state.bombFuse, fGame::BombFuseFrames);

    Tick(49);  // the blast
    EXPECT_EQ(state.bombFuse, 0);
    Press("R");
    Press("B");
    EXPECT_EQ(state.numBombs, 0);
    EXPECT_EQ(logic.Hud().CounterText(), "0x");
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picBomb));
    EXPECT_TRUE(logic.Hud().IsVisible(GameControl::picDisplay));
    EXPECT_EQ(state.bombX, 3);

    services.ClearLog();
    state.bombFuse = 0;
    Press("B");
    EXPECT_TRUE(services.log.empty()) << "no bomb left to lay";
}

TEST_F(BombTest, FortyEightFramesThenOneTickBlowsTheBlockUp)
{
    Play(Range);
    Press("RRB");
    for (int i = 0; i < 48; ++i) Press("U");  // each bump into the wall draws one frame
    EXPECT_EQ(state.bombFuse, 2);
    EXPECT_EQ(Cell(2, 2), CellCode::MoveableBox) << "not yet";
    services.ClearLog();

    Tick();

    EXPECT_EQ(services.log, BlastLog());
    EXPECT_EQ(state.bombFuse, 0);
    EXPECT_FALSE(logic.Hud().BombTimerOn());
    EXPECT_EQ(Cell(2, 2), CellCode::Floor);
    EXPECT_EQ(Cell(3, 1), CellCode::Floor);
    EXPECT_EQ(Cell(4, 2), CellCode::MoveableBox) << "two cells away";
    EXPECT_EQ(Cell(1, 2), CellCode::Explosive) << "an Explosive is not set off";
    EXPECT_EQ(Cell(2, 0), 0) << "walls stay";
    EXPECT_EQ(Player(), std::make_pair(2, 1));
    EXPECT_EQ(state.Seen.At(4, 2), False16) << "the blast reveals nothing";
    EXPECT_EQ(state.bombX, 2);

    Press("D");
    EXPECT_EQ(Player(), std::make_pair(2, 2)) << "the player walks on afterwards";
}

TEST_F(BombTest, TicksAloneBlowItUpWithTheFortyNinthAndStopTheTimer)
{
    Play(Range);
    Press("RRB");
    Tick(48);
    EXPECT_EQ(state.bombFuse, 2);
    EXPECT_EQ(Cell(2, 2), CellCode::MoveableBox);
    services.ClearLog();
    Tick();
    EXPECT_EQ(services.log, BlastLog());

    services.ClearLog();
    Tick(3);
    EXPECT_TRUE(services.log.empty()) << "the timer is off";
}

TEST_F(BombTest, ABlastOnTheBoardsCornerClearsOnlyCellsOnTheBoard)
{
    Play({
        "Sxx",
        "xx.",
    });
    state.numBombs = 1;
    Press("B");
    Tick(49);
    EXPECT_EQ(Cell(1, 0), CellCode::Floor);
    EXPECT_EQ(Cell(0, 1), CellCode::Floor);
    EXPECT_EQ(Cell(1, 1), CellCode::Floor);
    EXPECT_EQ(Cell(2, 0), CellCode::MoveableBox);
    EXPECT_EQ(services.Count("Pause 50"), fGame::ExplosionFrames);
}

TEST_F(BombTest, TheLitBombShowsInTheFramesOfEveryOtherTick)
{
    // The lit bomb's picture is pure red on a black mask; everything else on the sheets is black.
    for (int x = 25; x < 50; ++x)
        for (int y = 0; y < 25; ++y) sheets.picItems.SetPixel(x, y, 0x0000FF);
    Play({"#####", "#S*.#", "#####"});
    Press("RRB");
    Press("R");  // off the bomb's cell, so the figure does not cover it
    const int bombPixelX = 2 * 25 - state.header.MapX + 12;
    const int bombPixelY = 1 * 25 - state.header.MapY + 12;
    const auto bombShows = [&] { return view.GetPixel(bombPixelX, bombPixelY) == 0x0000FF; };

    EXPECT_FALSE(bombShows());
    Tick();
    EXPECT_TRUE(bombShows());
    Tick();
    EXPECT_FALSE(bombShows());
    logic.Form_Resize();
    EXPECT_FALSE(bombShows());
    Tick();
    EXPECT_TRUE(bombShows());
    EXPECT_EQ(state.bombFuse, fGame::BombFuseFrames - 5) << "the step, three ticks and the resize";
}

TEST_F(BombTest, ABombBurnsOnAcrossARestart)
{
    Play(Range);
    Press("RRB");
    Press("RDD");  // push the box at (3, 1) and walk: three frames
    ASSERT_EQ(Cell(3, 1), CellCode::Floor);
    services.ClearLog();

    logic.mnuRestart_Click();
    EXPECT_EQ(services.Count("Timer off 15"), 0);
    EXPECT_EQ(state.bombFuse, fGame::BombFuseFrames - 3 - 1) << "the set-up's frame burns one";
    EXPECT_EQ(state.numBombs, 0);
    EXPECT_EQ(Cell(3, 1), CellCode::MoveableBox) << "the level is read again";

    Tick(state.bombFuse - 1);
    EXPECT_EQ(Cell(3, 1), CellCode::Floor) << "the blast falls on the same cell of the new board";
    EXPECT_EQ(Cell(2, 2), CellCode::Floor);
}

TEST_F(BombTest, ABombBurnsOnAfterAWin)
{
    Play({
        "######",
        "#S.E.#",
        "#x####",
    });
    state.numBombs = 1;
    Press("B");
    Press("RR");  // two frames, the second on the exit
    ASSERT_EQ(state.blnPlaying, False16);

    Tick(47);
    EXPECT_EQ(Cell(1, 2), CellCode::Floor);
    EXPECT_EQ(services.Count("Wave bomb.wav async"), 1);
}

TEST_F(BombTest, AReopenedWindowStopsTheTimerAndTheBlinkWhileTheFuseBurnsOnWithFrames)
{
    for (int x = 25; x < 50; ++x)
        for (int y = 0; y < 25; ++y) sheets.picItems.SetPixel(x, y, 0x0000FF);
    Play({"#####", "#S*.#", "#####"});
    Press("RRB");
    Press("R");
    Tick();  // the blink is on and the bomb shows
    const int fuse = state.bombFuse;
    services.ClearLog();

    logic.Form_Load();  // closed for the editor and opened again
    EXPECT_EQ(services.Count("Timer off 15"), 1);
    EXPECT_EQ(state.bombBlink, 0);
    logic.Form_Resize();
    EXPECT_EQ(view.GetPixel(2 * 25 - state.header.MapX + 12, 1 * 25 - state.header.MapY + 12), 0)
        << "the lit bomb no longer shows";
    EXPECT_EQ(state.bombFuse, fuse - 1);
    Tick();
    EXPECT_EQ(state.bombFuse, fuse - 1) << "the timer is off";
}

TEST_F(BombTest, EventsDuringTheAnimationWaitForItsEndAndArriveInOrder)
{
    Play(Range);
    Press("RRB");
    state.numBombs = 2;
    Tick(48);
    services.ClearLog();
    services.pumps = 0;
    services.atPump[1] = [this] { Press("D"); };  // a step into the cell the blast has just emptied
    services.atPump[2] = [this] {
        Press("B");  // the next bomb
        Tick(3);     // ticks merge while they wait, as a timer's do
    };

    Tick();

    Log expected = BlastLog();
    expected.insert(expected.end(), {"Present", "Counter 1x", "Timer on 15", "Present"});
    EXPECT_EQ(services.log, expected) << "the animation ran unbroken, then the step, the bomb and one tick";
    EXPECT_EQ(Player(), std::make_pair(2, 2));
    EXPECT_EQ(state.bombX, 2);
    EXPECT_EQ(state.bombY, 2);
    EXPECT_TRUE(logic.Hud().BombTimerOn()) << "the second bomb was laid after the first blast had ended";
    EXPECT_EQ(state.bombFuse, fGame::BombFuseFrames - 1);
    EXPECT_EQ(state.numBombs, 1);
}

}  // namespace
}  // namespace corridane::gametest
