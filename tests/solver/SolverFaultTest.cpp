// The searches against the game's own logic: shortest solutions checked by a plain breadth-first search
// over the game, dead ends checked by playing their keys, and the searches' default memory bound.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "rules/RunLetters.h"
#include "solver/DeadEndSearch.h"
#include "solver/LevelSolver.h"
#include "solver/SearchLimits.h"

#include <unistd.h>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace corridane {
namespace {

constexpr std::size_t Plenty = 1'000'000;
// Where the levels of these tests lie on the board, and the most cells they span each way.
constexpr int Left = 20, Top = 20, MostSpan = 12;

// The game's logic over a level held in memory, restarted from the level's start as often as wanted and fed
// keys as the level tool's play command feeds them, with frames counted only.
class GameReplay {
public:
    explicit GameReplay(const LevelData& level)
        : level_(level), play_(std::filesystem::temp_directory_path(), HeadlessGame::Frames::Counted)
    {
        play_.services.Sounds = false;
        play_.services.Music = false;
        play_.logic.Form_Load();
    }

    // Starts the level again as Load Custom Level starts one; false when no level is in play then.
    bool Restart()
    {
        // The set-up leaves a bomb of the last play burning, as the game does: it goes off first.
        while (BombBurns()) play_.logic.tmrBomb_Timer();
        play_.services.WavesRequested.clear();
        return play_.StartCustomLevel(level_);
    }

    // U D L R the arrows, B Space, T a tick of the bomb timer (nothing while it is off).
    void Feed(std::string_view keys)
    {
        EXPECT_TRUE(RunLetters::IsRun(keys)) << "no run: " << keys;
        for (const char key : keys) RunFeed::Feed(play_.logic, key);
    }

    void Undo() { play_.logic.UndoStep(); }
    bool Playing() const { return play_.logic.State.blnPlaying != False16; }
    bool BombBurns() const { return play_.logic.Hud().BombTimerOn(); }

    // Everything that decides what play can still do: the level's cells, the player's cell, what is carried
    // and the lit bomb. The way the figure faces only changes its picture.
    std::vector<int> State() const
    {
        const GameState& s = play_.logic.State;
        std::vector<int> state{s.PlayerX, s.PlayerY, s.numBombs, s.bombFuse, s.blnPlaying};
        state.insert(state.end(), s.HasKey.begin(), s.HasKey.end());
        if (s.bombFuse > 0) state.insert(state.end(), {s.bombX, s.bombY});
        for (int x = Left; x < Left + MostSpan; ++x)
            for (int y = Top; y < Top + MostSpan; ++y) state.push_back(play_.game.Maze.ValueOr(x, y, 0));
        return state;
    }
    int Facing() const { return play_.logic.State.intFacing; }

private:
    LevelData level_;
    HeadlessGame play_;
};

// The length of a shortest key string that wins level, found by trying every key in every state that the
// game's logic reaches, nearest first; nothing when no key string wins. A state's children are the keys
// pressed after replaying its keys from the start, each arrow and Space taken back by the game's own undo
// before the next is tried.
std::optional<std::size_t> ShortestWinByBreadthFirstSearch(const LevelData& level)
{
    GameReplay game(level);
    if (!game.Restart()) return std::nullopt;
    std::set<std::vector<int>> met{game.State()};
    std::deque<std::string> waiting{""};
    while (!waiting.empty()) {
        const std::string keys = std::move(waiting.front());
        waiting.pop_front();
        game.Restart();
        game.Feed(keys);
        const std::vector<int> here = game.State();
        const int facing = game.Facing();
        for (const char key : std::string_view("UDLRBT")) {
            if (key == 'T' && !game.BombBurns()) continue;
            game.Feed(std::string(1, key));
            if (!game.Playing()) return keys.size() + 1;
            std::vector<int> there = game.State();
            const bool changed = there != here || game.Facing() != facing;
            if (met.insert(std::move(there)).second) waiting.push_back(keys + key);
            if (key == 'T' || !changed) continue;
            game.Undo();
            if (game.State() != here) {
                ADD_FAILURE() << "undo did not go back to the state after " << keys;
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

class SolverFaultTest : public LevelFixture {
protected:
    // Plays keys on the level's file with the game's logic; they must be good keys.
    PlayReport Played(const std::string& map, const std::string& keys)
    {
        std::string error;
        const auto report = LevelPlayer::Play(LevelFile(RoomSource(map)), keys, std::nullopt, error);
        EXPECT_TRUE(report) << error;
        return report.value_or(PlayReport{});
    }

    // Checks that the solver's answer for map is as short as the breadth-first search's and really wins.
    void ExpectShortestSolution(const std::string& map)
    {
        const LevelData level = Parse(RoomSource(map));
        const SolveResult solved = LevelSolver::Solve(level, Plenty);
        const std::optional<std::size_t> shortest = ShortestWinByBreadthFirstSearch(level);
        ASSERT_FALSE(solved.HitLimit) << map;
        ASSERT_EQ(solved.Solved, shortest.has_value()) << map;
        if (!shortest) return;
        EXPECT_EQ(solved.Keys.size(), *shortest) << map << "keys " << solved.Keys;
        EXPECT_TRUE(Played(map, solved.Keys).Won) << map << "keys " << solved.Keys;
    }
};

// Laying the bomb first and fetching the key while it burns is 7 keys shorter than fetching the key first,
// though the player comes back beside the bomb later that way, with less fuse left: a state with less fuse
// is still the better one when its blast comes sooner.
TEST_F(SolverFaultTest, TheShortestWayLaysTheBombEarlyAndTakesADetour)
{
    const std::string map = "###########\n#r...@*$R>#\n###########\n";
    const SolveResult solved = LevelSolver::Solve(Parse(RoomSource(map)), Plenty);
    ASSERT_TRUE(solved.Solved);
    EXPECT_EQ(solved.Keys, "RRBLLLLLRRRR" + std::string(LevelSolver::FuseTicks - 9, 'T') + "RRRR");
    ExpectShortestSolution(map);
}

// A small room of walls, boxes and red keys and doors drawn at random, with one Explosive, closed by walls.
std::string RandomRoom(std::mt19937& random)
{
    constexpr int Width = 5, Height = 3;
    constexpr std::string_view Draws = "..........###$$$$rR";
    std::vector<std::string> rows(Height);
    for (std::string& row : rows)
        for (int x = 0; x < Width; ++x) row += Draws[random() % Draws.size()];
    for (const char placed : {'*', '@', '>'}) rows[random() % Height][random() % Width] = placed;
    std::string map = std::string(Width + 2, '#') + "\n";
    for (const std::string& row : rows) map += "#" + row + "#\n";
    return map + std::string(Width + 2, '#') + "\n";
}

// Rooms drawn at random (the same on every run) until six of them can be won only with a bomb, and three
// that cannot be won at all: both searches must agree on each.
TEST_F(SolverFaultTest, SolvesRandomBombLevelsAsShortAsABreadthFirstSearchOverTheGame)
{
    Mechanics noBombs;
    noBombs.Add(Mechanic::Bombs);
    std::mt19937 random(20261213);
    int needBombs = 0, unwinnable = 0;
    for (int drawn = 0; drawn < 2000 && (needBombs < 6 || unwinnable < 3); ++drawn) {
        const std::string map = RandomRoom(random);
        if (map.find('@') == std::string::npos || map.find('>') == std::string::npos) continue;
        const LevelData level = Parse(RoomSource(map));
        if (LevelSolver::Solve(level, Plenty).Solved) {
            if (needBombs == 6 || LevelSolver::Solve(level, SearchLimits{}, noBombs).Solved) continue;
            ++needBombs;
        } else {
            if (unwinnable == 3) continue;
            ++unwinnable;
        }
        SCOPED_TRACE(map);
        ExpectShortestSolution(map);
    }
    EXPECT_EQ(needBombs, 6);
    EXPECT_EQ(unwinnable, 3);
}

// Two Explosives, and boxes that only blasts clear from the way to the exit: the first bomb's blast clears
// the way on, and wasting the second leaves no win. The dead end's keys wait for the first blast, so they
// must wait exactly as long as its fuse burns: a key pressed one tick early is pressed before the blast.
TEST_F(SolverFaultTest, TheDeadEndsKeysReachAStateWithNoWinLeft)
{
    const std::string map = "#######\n#@#...#\n#.*.#.#\n##>$*$#\n#######\n";
    const LevelData level = Parse(RoomSource(map));
    ASSERT_TRUE(LevelSolver::Solve(level, Plenty).Solved);
    const DeadEndResult dead = DeadEndSearch::Find(level, SearchLimits{});
    ASSERT_TRUE(dead.Complete);
    ASSERT_TRUE(dead.Keys);
    const std::string& keys = *dead.Keys;
    ASSERT_NE(keys.find('T'), std::string::npos) << keys << " wait for no blast";
    EXPECT_TRUE(Played(map, keys).Playing) << keys;
    const SolveResult after = LevelSolver::SolveAfter(level, keys, SearchLimits{});
    EXPECT_FALSE(after.HitLimit);
    EXPECT_FALSE(after.Solved) << keys << " then " << after.Keys << " win";
}

TEST(SearchLimitsTest, TheDefaultMemoryBoundIsAtMostAGibibyteAndAQuarterOfTheMachinesMemory)
{
    const std::size_t bound = SearchLimits::DefaultMaxBytes();
    const auto memory =
        static_cast<std::size_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    EXPECT_LE(bound, std::size_t{1} << 30);
    EXPECT_LE(bound, memory / 4);
    EXPECT_GT(bound, 0u);
}

}  // namespace
}  // namespace corridane
