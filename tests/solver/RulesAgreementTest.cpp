// The game, the rules engine on a plain grid and the searches' compact worlds agree on every key of play.
#include "RandomLevel.h"

#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "rules/PlayStep.h"
#include "solver/LevelRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace corridane {
namespace {

PlayInput InputOf(char key)
{
    switch (key) {
    case 'U': return PlayInput::Up;
    case 'D': return PlayInput::Down;
    case 'L': return PlayInput::Left;
    case 'R': return PlayInput::Right;
    case 'B': return PlayInput::Space;
    default: return PlayInput::Tick;
    }
}

// Arrows most often, then ticks, then Space.
char RandomKey(std::mt19937& random)
{
    static constexpr char Keys[] = "UUUDDDLLLRRRTTTTB";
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

TEST(RulesAgreementTest, GameEngineAndSearchWorldsAgreeAfterEveryKeyOnSeededLevels)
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
            RunFeed::Feed(game.logic, key);

            const StepOutcome outcome = PlayStep::Step(grid, position, InputOf(key));
            for (const CellWrite& write : outcome.cells) grid.Set(write.x, write.y, write.code);
            for (const CellAt& cell : outcome.revealed) fog.Set(cell.x, cell.y, True16);
            position = outcome.after;
            searched = rules.StateAfter(searched, rules.Outcome(searched, InputOf(key)));

            const bool engineWins =
                outcome.exitTest && position.PlayerX == level.Header.ExitX && position.PlayerY == level.Header.ExitY;
            EXPECT_EQ(game.logic.State.blnPlaying == False16, engineWins);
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
