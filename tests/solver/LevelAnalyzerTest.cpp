// Tests of the level analysis: par, mechanics needed, and dead ends checked on the game's own logic.
#include "LevelFixture.h"

#include "LevelPlayer.h"
#include "PlainSearch.h"
#include "RandomLevel.h"
#include "solver/DeadEndSearch.h"
#include "solver/LevelAnalyzer.h"
#include "solver/LevelRules.h"
#include "solver/LevelSolver.h"

namespace corridane {
namespace {

class LevelAnalyzerTest : public LevelFixture {
protected:
    static constexpr std::size_t Plenty = 1'000'000;

    // Plays keys on the game, which must not win with them, and asks the solver whether any key string
    // still wins from the state they leave, keys and bombs carried and the fuse burning included.
    void ExpectStuckAfter(const std::string& map, const std::string& keys)
    {
        std::string error;
        const auto report = LevelPlayer::Play(LevelFile(RoomSource(map)), keys, std::nullopt, error);
        ASSERT_TRUE(report) << error;
        EXPECT_FALSE(report->Won) << keys;
        const SolveResult rest = LevelSolver::SolveAfter(Parse(RoomSource(map)), keys, SearchLimits{});
        EXPECT_FALSE(rest.Solved) << map << "\nstill won after " << keys << " by " << rest.Keys;
        EXPECT_FALSE(rest.HitLimit);
    }
};

TEST_F(LevelAnalyzerTest, NeedsAMechanicOnlyWhenNoSolutionGoesWithoutIt)
{
    struct Case {
        const char* name;
        const char* map;
        std::size_t par;
        const char* needs;
        const char* searchedWithout;  // the mechanics the shortest solution uses
        Verdict unwinnable;
    };
    const Case cases[] = {
        {"walking", "#####\n#@.>#\n#####\n", 2, "", "", Verdict::No},
        {"the only way is through the door", "######\n#@bB>#\n######\n", 5, "keys", "keys", Verdict::No},
        {"the door is a short cut", "#######\n#@bB.>#\n#.###.#\n#.....#\n#######\n", 6, "", "keys", Verdict::No},
        {"the box bars the corridor", "#####\n#@..#\n#.$.#\n##.##\n##>##\n#####\n", 5, "boxes", "boxes", Verdict::Yes},
        {"the box against the wall", "#####\n#@*$#\n###>#\n#####\n", 2 + LevelSolver::FuseTicks + 3, "bombs", "bombs",
         Verdict::Yes},
        {"push or blast", "######\n#@*$.#\n###>##\n######\n", 5, "", "boxes", Verdict::No},
    };
    for (const Case& c : cases) {
        const LevelAnalysis analysis = LevelAnalyzer::Analyze(Parse(RoomSource(c.map)), Plenty);
        ASSERT_TRUE(analysis.Shortest.Solved) << c.name;
        EXPECT_EQ(analysis.Shortest.Keys.size(), c.par) << c.name;
        EXPECT_EQ(analysis.Needed().Names(), c.needs) << c.name;
        Mechanics searched;
        for (const MechanicAnalysis& verdict : analysis.ByMechanic) {
            if (verdict.UsedByShortest) searched.Add(verdict.Which);
            EXPECT_NE(verdict.Needed, Verdict::Unknown) << c.name;
        }
        EXPECT_EQ(searched.Names(), c.searchedWithout) << c.name;
        EXPECT_EQ(analysis.Unwinnable, c.unwinnable) << c.name;
        EXPECT_FALSE(analysis.HitLimit()) << c.name;
        if (analysis.Unwinnable == Verdict::Yes) ExpectStuckAfter(c.map, analysis.UnwinnableKeys);
    }
}

TEST_F(LevelAnalyzerTest, AMechanicIsNeededOnlyWhenTheCompleteSearchWithoutItFindsNoWin)
{
    // Pushing the first box leads into a dead end; the way round without a push is longer but wins.
    const std::string map =
        "###########\n###.#######\n#@.$.>#####\n#.#.#B#####\n#...#.#####\n#.###.#####\n"
        "#.###.#####\n#b....#####\n#B#########\n#.#########\n###########\n";
    std::string error;
    const auto report = LevelPlayer::Play(LevelFile(RoomSource(map)), "DDDDDDRRRRUUUUUU", std::nullopt, error);
    ASSERT_TRUE(report) << error;
    ASSERT_TRUE(report->Won);
    const LevelAnalysis analysis = LevelAnalyzer::Analyze(Parse(RoomSource(map)), Plenty);
    const MechanicAnalysis& boxes = analysis.ByMechanic[1];
    EXPECT_EQ(boxes.Needed, Verdict::No) << analysis.ToText();
    EXPECT_EQ(analysis.Needed().Names(), "") << analysis.ToText();
}

TEST_F(LevelAnalyzerTest, ASearchStoppedAtItsBoundLeavesTheMechanicUnknown)
{
    // The box must be pushed aside. The shortest solution is found within the bound; the search without
    // pushes has the whole room to try and stops there, which proves nothing.
    const LevelData level = Parse(RoomSource("#######\n#@....#\n#.....#\n#..$..#\n###.###\n###>###\n#######\n"));
    const SolveResult shortest = LevelSolver::Solve(level, Plenty);
    ASSERT_TRUE(shortest.Solved);
    const LevelAnalysis bounded = LevelAnalyzer::Analyze(level, shortest.States + 1);
    ASSERT_TRUE(bounded.Shortest.Solved);
    const MechanicAnalysis& boxes = bounded.ByMechanic[1];
    EXPECT_TRUE(boxes.HitLimit);
    EXPECT_EQ(boxes.Needed, Verdict::Unknown);
    EXPECT_NE(bounded.ToText().find("boxes: unknown, the state bound was reached"), std::string::npos)
        << bounded.ToText();
    EXPECT_NE(bounded.ToText().find("needs: not known for boxes (the search stopped at its limit)\n"),
              std::string::npos)
        << bounded.ToText();
    EXPECT_NE(bounded.ToJson().find("\"needs\":[]"), std::string::npos) << bounded.ToJson();
    EXPECT_EQ(LevelAnalyzer::Analyze(level, Plenty).ByMechanic[1].Needed, Verdict::Yes);
}

TEST_F(LevelAnalyzerTest, FindsTheWaysToGetStuck)
{
    const char* maps[] = {
        // a key taken while one of its colour is held is lost, and each door needs its own
        "#########\n#@r.R.R>#\n###r#####\n#########\n",
        // the first red door opened leads nowhere but uses up the only red key
        "#######\n#.R@rR>#\n#######\n",
        // a bomb laid away from the box clears nothing
        "#######\n#@*..$#\n#####>#\n#######\n",
    };
    for (const char* map : maps) {
        const LevelAnalysis analysis = LevelAnalyzer::Analyze(Parse(RoomSource(map)), Plenty);
        ASSERT_TRUE(analysis.Shortest.Solved) << map;
        ASSERT_EQ(analysis.Unwinnable, Verdict::Yes) << map;
        ExpectStuckAfter(map, analysis.UnwinnableKeys);
    }
}

TEST_F(LevelAnalyzerTest, SearchesARoomWithTwoBombsWholeWithinAFewStatesAndGetsStuckPastABlast)
{
    // Both bombs wasted, the second laid only after the first has gone off, and the box against the wall
    // stays: the keys walk, wait out a fuse and walk again. Every cell of the room with every fuse of a
    // burning bomb would be hundreds of thousands of states.
    const std::string map =
        "##########\n#@**.....#\n#........#\n#........#\n#........#\n#........#\n"
        "#......$##\n#######>##\n##########\n";
    SearchLimits limits;
    limits.MaxStates = 100'000;
    const DeadEndResult stuck = DeadEndSearch::Find(Parse(RoomSource(map)), limits);
    ASSERT_TRUE(stuck.Complete) << stuck.States;
    ASSERT_TRUE(stuck.Keys);
    EXPECT_NE(stuck.Keys->find(LevelRules::TickKey), std::string::npos) << *stuck.Keys;
    ExpectStuckAfter(map, *stuck.Keys);
}

TEST_F(LevelAnalyzerTest, AnUnsolvableLevelIsStuckFromTheStart)
{
    // Two doors for one key, and an exit walled in on an open floor: once the solver has proved that no
    // key string wins, the level is stuck before any key, with no further search.
    const char* maps[] = {"#######\n#@rRR>#\n#######\n",
                          "###########\n#@..*....$#\n#.......###\n#.$.....#>#\n#.......###\n###########\n"};
    for (const char* map : maps) {
        const LevelAnalysis analysis = LevelAnalyzer::Analyze(Parse(RoomSource(map)), Plenty);
        EXPECT_FALSE(analysis.Shortest.Solved) << map;
        EXPECT_FALSE(analysis.HitLimit()) << map;
        EXPECT_TRUE(analysis.Needed().Empty()) << map;
        EXPECT_EQ(analysis.Unwinnable, Verdict::Yes) << map;
        EXPECT_EQ(analysis.UnwinnableKeys, "") << map;
        EXPECT_EQ(analysis.UnwinnableStates, 0u) << map;
        ExpectStuckAfter(map, analysis.UnwinnableKeys);
        EXPECT_NE(analysis.ToText().find("par: none"), std::string::npos) << analysis.ToText();
        EXPECT_NE(analysis.ToText().find("needs: none, the level has no solution\n"), std::string::npos)
            << analysis.ToText();
        EXPECT_NE(analysis.ToText().find("unwinnable: yes, after no key at all"), std::string::npos)
            << analysis.ToText();
    }
}

TEST_F(LevelAnalyzerTest, SaysWhenItsBoundStoppedASearch)
{
    const LevelData level = Parse(RoomSource("#####\n#@..#\n#.$.#\n##.##\n##>##\n#####\n"));
    const LevelAnalysis bounded = LevelAnalyzer::Analyze(level, 2);
    EXPECT_TRUE(bounded.HitLimit());
    EXPECT_FALSE(bounded.Shortest.Solved);
    EXPECT_EQ(bounded.Unwinnable, Verdict::Unknown);
    // The walk over the first region's cells already counts past the bound.
    EXPECT_EQ(bounded.UnwinnableStates, 1u);
    EXPECT_EQ(bounded.UnwinnableStop, SearchStop::States);
    EXPECT_NE(bounded.ToText().find("par: unknown, no solution within 2 states"), std::string::npos)
        << bounded.ToText();
    // Nothing was examined, so nothing is said to be needed, nor that walking is enough.
    EXPECT_NE(bounded.ToText().find("needs: not known (the search stopped at its limit)\n"), std::string::npos)
        << bounded.ToText();
    EXPECT_NE(bounded.ToJson().find("\"bound\":true}"), std::string::npos) << bounded.ToJson();
}

TEST_F(LevelAnalyzerTest, ReportsEveryAnswerAsTextAndJson)
{
    const LevelAnalysis analysis = LevelAnalyzer::Analyze(Parse(RoomSource("######\n#@bB>#\n######\n")), Plenty);
    const std::string text = analysis.ToText();
    for (const char* line :
         {"par: 5 keys", "needs: keys\n", "keys: needed, every solution opens a door",
          "boxes: not needed, the shortest solution never pushes a box",
          "unwinnable: no, every reachable state still has a solution", "states: " /* the sum follows */})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
    EXPECT_NE(text.find("states: " + std::to_string(analysis.States()) + "\n"), std::string::npos) << text;

    const std::string json = analysis.ToJson();
    const std::string expectedStart =
        "{\"solved\":true,\"par\":5,\"needs\":[\"keys\"],\"mechanics\":{\"keys\":{\"needed\":\"yes\","
        "\"searched\":true,\"states\":";
    EXPECT_EQ(json.substr(0, expectedStart.size()), expectedStart) << json;
    for (const char* field : {"\"boxes\":{\"needed\":\"no\",\"searched\":false,\"states\":0,\"bound\":false}",
                              "\"unwinnable\":\"no\",\"unwinnable_keys\":null", "\"bound\":false}"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " missing from " << json;
}

// The dead-end search walks regions, follows a burning bomb's keys with the most fuse only, and ends at a
// state proved lost by a sealed exit or by the solver. The plain search meets every state one key at a time
// and marks back from the wins: both must agree whether a level can be made unwinnable, and the keys given
// must really leave no win.
TEST_F(LevelAnalyzerTest, AgreesWithThePlainSearchOnSeededLevels)
{
    LevelMix mix;
    mix.walls = 18;
    mix.boxes = 14;
    mix.explosives = 6;
    mix.keys = 2;
    mix.doors = 2;
    int compared = 0;
    int stuck = 0;
    for (std::uint32_t seed = 100; seed < 140; ++seed) {
        const LevelData level = RandomLevel(seed, 6, 4, mix);
        PlainSearch plain(level, "");
        if (!plain.Explore(100'000) || !plain.Shortest()) continue;
        ++compared;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const DeadEndResult found = DeadEndSearch::Find(level, SearchLimits{});
        ASSERT_TRUE(found.Complete);
        EXPECT_EQ(found.Keys.has_value(), plain.CanGetStuck());
        if (!found.Keys) continue;
        ++stuck;
        EXPECT_FALSE(LevelRules(level).After(*found.Keys) == std::nullopt)
            << "the keys win or are bad: " << *found.Keys;
        const SolveResult rest = LevelSolver::SolveAfter(level, *found.Keys, SearchLimits{});
        EXPECT_FALSE(rest.Solved) << *found.Keys << " still won by " << rest.Keys;
        EXPECT_FALSE(rest.HitLimit);
    }
    EXPECT_GE(compared, 20);
    EXPECT_GE(stuck, 5);
}

}  // namespace
}  // namespace corridane
