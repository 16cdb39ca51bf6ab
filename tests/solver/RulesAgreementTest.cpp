// The game, the rules engine on a plain grid and the searches' compact worlds agree on every key of play.
#include "RandomLevel.h"

#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "rules/PlayStep.h"
#include "rules/RunLetters.h"
#include "solver/LevelRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace corridane {
namespace {

// The input of a letter of a run; F and S stand for frames of their own.
PlayInput InputOf(char key)
{
    return RunLetters::InputOf(key).value_or(PlayInput::Frame);
}

// Arrows most often, then ticks, then Space; now and then a frame of its own, drawn by a resize (F) or by
// the set-up of a restart (S).
char RandomKey(std::mt19937& random)
{
    static constexpr char Keys[] = "UUUDDDLLLRRRTTTTBFS";
    return Keys[std::uniform_int_distribution<std::size_t>(0, sizeof Keys - 2)(random)];
}

void ExpectSamePosition(const GameState& game, bool timerOn, const PlayPosition& engine)
{
    EXPECT_EQ(game.PlayerX, engine.PlayerX);
    EXPECT_EQ(game.PlayerY, engine.PlayerY);
    EXPECT_EQ(game.intFacing, engine.intFacing);
    EXPECT_EQ(game.HasKey, engine.HasKey);
    EXPECT_EQ(game.numBombs, engine.numBombs);
    EXPECT_EQ(game.bombX, engine.bombX);
    EXPECT_EQ(game.bombY, engine.bombY);
    EXPECT_EQ(game.bombFuse, engine.bombFuse);
    EXPECT_EQ(game.bombBlink, engine.bombBlink);
    EXPECT_EQ(timerOn, engine.timerOn);
}

// What the searches keep of a state: the changed cells, the player's cell, keys, bombs and the lit bomb.
void ExpectSameWorld(const HeadlessGame& game, LevelRules& rules, const PlayState& state)
{
    const GameState& played = game.logic.State;
    const WorldView world = rules.WorldAt(state.World);
    EXPECT_EQ(state.Cell, LevelRules::IndexOf(played.PlayerX, played.PlayerY));
    for (int colour = 0; colour < 4; ++colour)
        EXPECT_EQ((world.Keys >> colour) & 1, played.HasKey[static_cast<std::size_t>(colour)] != 0 ? 1 : 0);
    EXPECT_EQ(world.Bombs, played.numBombs);
    EXPECT_EQ(state.Fuse, std::max<int>(played.bombFuse, 0));
    if (state.Fuse > 0) {
        EXPECT_EQ(state.BombCell, LevelRules::IndexOf(played.bombX, played.bombY));
    }
    for (int cell = 0; cell < CellGrid::CellCount; ++cell)
        ASSERT_EQ(rules.CodeAt(world, cell), game.game.Maze.Cells()[static_cast<std::size_t>(cell)]) << "cell " << cell;
}

// The game: a letter of play, a resize's frame, or the level started again, whose set-up draws a frame.
void Give(HeadlessGame& game, const LevelData& level, char key)
{
    if (key == 'F') {
        game.logic.Form_Resize();
    } else if (key == 'S') {
        ASSERT_TRUE(game.StartCustomLevel(level));
    } else {
        RunFeed::Feed(game.logic, key);
    }
}

// What a set-up leaves of the position before its frame: the player on the entrance facing down, no keys
// and no bombs carried; a bomb that burns goes on burning.
PlayPosition AfterSetUp(PlayPosition position, const LevelData& level)
{
    position.PlayerX = level.Header.EntranceX;
    position.PlayerY = level.Header.EntranceY;
    position.intFacing = Facing::Down;
    position.numBombs = 0;
    position.HasKey.fill(False16);
    return position;
}

TEST(RulesAgreementTest, GameEngineAndSearchWorldsAgreeAfterEveryKeyAndFrameOnSeededLevels)
{
    constexpr int Keys = 600;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const LevelData level = RandomLevel(seed, 9, 7, LevelMix{});
        HeadlessGame game(std::filesystem::temp_directory_path(), HeadlessGame::Frames::Counted);
        game.logic.Form_Load();
        ASSERT_TRUE(game.StartCustomLevel(level));

        CellGrid grid = level.Cells;
        CellGrid fog(0);
        fog.Cells() = game.logic.State.Seen.Cells();
        PlayPosition position;
        position.PlayerX = level.Header.EntranceX;
        position.PlayerY = level.Header.EntranceY;
        position.intFacing = Facing::Down;
        position.bombX = game.logic.State.bombX;
        position.bombY = game.logic.State.bombY;

        LevelRules rules(level);
        PlayState searched = rules.Start();

        std::mt19937 random(seed);
        std::string keys;
        for (int i = 0; i < Keys && game.logic.State.blnPlaying != False16; ++i) {
            const char key = RandomKey(random);
            keys += key;
            SCOPED_TRACE("after " + keys);
            Give(game, level, key);

            if (key == 'S') {
                grid = level.Cells;
                fog.Fill(0);
                for (int x = level.Header.EntranceX - 1; x <= level.Header.EntranceX + 1; ++x)
                    for (int y = level.Header.EntranceY - 1; y <= level.Header.EntranceY + 1; ++y)
                        fog.Set(x, y, True16);
                position = AfterSetUp(position, level);
                const PlayState burning = searched;
                searched = rules.Start();
                searched.Fuse = burning.Fuse;
                searched.BombCell = burning.BombCell;
            }
            // Every key the searches offer leads where the engine's own step goes, and wins where it wins.
            for (const PlayMove& move : rules.Moves(searched)) {
                const StepOutcome engine = rules.Outcome(searched, InputOf(move.Key));
                EXPECT_EQ(LevelRules::KeyOf(move.To), LevelRules::KeyOf(rules.StateAfter(searched, engine)))
                    << "offered " << move.Key;
                EXPECT_EQ(move.Wins, engine.wins) << "offered " << move.Key;
            }
            const CellAt exit{level.Header.ExitX, level.Header.ExitY};
            const StepOutcome outcome = PlayStep::Step(grid, position, InputOf(key), exit);
            for (const CellWrite& write : outcome.press.cells) grid.Set(write.x, write.y, write.code);
            for (const CellWrite& write : outcome.frame.cleared) grid.Set(write.x, write.y, write.code);
            for (const CellAt& cell : outcome.press.revealed) fog.Set(cell.x, cell.y, True16);
            position = outcome.after;
            searched = rules.StateAfter(searched, rules.Outcome(searched, InputOf(key)));

            EXPECT_EQ(game.logic.State.blnPlaying == False16, outcome.wins);
            ExpectSamePosition(game.logic.State, game.logic.Hud().BombTimerOn(), position);
            ASSERT_EQ(grid.Cells(), game.game.Maze.Cells());
            ASSERT_EQ(fog.Cells(), game.logic.State.Seen.Cells());
            ExpectSameWorld(game, rules, searched);
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace corridane
