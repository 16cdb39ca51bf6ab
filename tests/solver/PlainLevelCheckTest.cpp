// The level check in plain words: each sentence against the analysis of small levels, and the move that loses.
#include "LevelFixture.h"

#include "solver/LevelReport.h"
#include "solver/LevelSolver.h"
#include "solver/LosingMove.h"
#include "solver/PlainLevelCheck.h"

namespace corridane {
namespace {

class PlainLevelCheckTest : public LevelFixture {};

// The rooms' top left corner is the board cell (20, 20), so the cell in the words is 20 columns and rows on.
TEST_F(PlainLevelCheckTest, SaysWhetherALevelCanBeWonWhatItNeedsAndHowItIsLost)
{
    struct Case {
        const char* name;
        const char* map;
        const char* text;
    };
    const Case cases[] = {
        {"a walk", "#####\n#@.>#\n#####\n",
         "Can it be won? Yes, in 2 keys at best.\nIt needs nothing but walking.\n"
         "It cannot be lost: a win stays open from everywhere play can reach.\n"},
        {"a key for its door", "#######\n#@b.B>#\n#######\n",
         "Can it be won? Yes, in 6 keys at best.\nIt needs keys: every win opens a door.\n"
         "It cannot be lost: a win stays open from everywhere play can reach.\n"},
        {"a box to push past the turn", "#######\n#@$...#\n####.##\n####>##\n#######\n",
         "Can it be won? Yes, in 8 keys at best.\nIt needs boxes: every win pushes a box.\n"
         "It cannot be lost: a win stays open from everywhere play can reach.\n"},
        {"a box that can be pushed onto the exit", "######\n#@$.>#\n#....#\n######\n",
         "Can it be won? Yes, in 5 keys at best.\nIt needs nothing but walking.\n"
         "It can be lost: pushing the box at (23, 21) to the right seals the way to the exit.\n"},
        {"a key wasted on the wrong door", "##########\n#.B@b.B.>#\n##########\n",
         "Can it be won? Yes, in 7 keys at best.\nIt needs keys: every win opens a door.\n"
         "It can be lost: opening the blue door at (22, 21) seals the way to the exit.\n"},
        {"a wall across the way", "#####\n#@#>#\n#####\n",
         "Can it be won? No: walls, doors without a key and boxes that can never move shut the exit off from "
         "the entrance.\n"},
        {"a box that can only be pushed onto the exit", "#######\n#@$..>#\n#######\n",
         "Can it be won? No: every way of playing it was tried, and none reaches the exit.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelData level = Parse(RoomSource(c.map));
        const LevelAnalysis analysis = LevelAnalyzer::Analyze(level, SearchLimits{});
        const PlainLevelCheck check = PlainLevelCheck::Of("Room", level, analysis, SearchLimits{});
        EXPECT_EQ(check.Text, c.text);
        // The words stand on the analysis: its shortest win to watch, its losing keys to show.
        EXPECT_EQ(check.ShortestKeys, analysis.Shortest.Keys);
        EXPECT_EQ(check.LosingCell.has_value(), analysis.Shortest.Solved && analysis.Unwinnable == Verdict::Yes);
        // What Ctrl+C copies ends in exactly what the level tool prints for the level.
        const std::string tool = LevelReport::CheckAndAnalysisText("Room", level, SearchLimits{});
        ASSERT_GE(check.Copied.size(), tool.size());
        EXPECT_EQ(check.Copied.substr(check.Copied.size() - tool.size()), tool);
        EXPECT_TRUE(check.Copied.starts_with(check.Text));
        if (analysis.Shortest.Solved) {
            EXPECT_NE(check.Copied.find("Shortest win: " + analysis.Shortest.Keys + "\n"), std::string::npos);
        }
    }
}

// The move told is the first that loses, also when the keys that reach a lost state go on past it: here the
// bomb laid where it clears nothing loses, and the walk after it only waits for the blast.
TEST_F(PlainLevelCheckTest, TheMoveToldIsTheFirstAfterWhichNoWinIsLeft)
{
    struct Case {
        const char* map;
        std::string keys;
        const char* words;
    };
    const Case cases[] = {
        {"######\n#@$.>#\n#....#\n######\n", "RRR",
         "pushing the box at (23, 21) to the right seals the way to the exit"},
        {"#######\n#@*..$>#\n#######\n", "RBRR", "laying a bomb at (21, 21) leaves no way to win"},
        {"#######\n#@*..$>#\n#######\n", "RBRR" + std::string(60, 'T'),
         "laying a bomb at (21, 21) leaves no way to win"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const LevelData level = Parse(RoomSource(c.map));
        const std::optional<LosingMove> move = LosingMove::Of(level, c.keys, SearchLimits{});
        ASSERT_TRUE(move);
        EXPECT_EQ(move->Words, c.words);
    }
}

TEST_F(PlainLevelCheckTest, NoLosingMoveForKeysThatAreNoRunOrWin)
{
    const LevelData level = Parse(RoomSource("#####\n#@.>#\n#####\n"));
    EXPECT_FALSE(LosingMove::Of(level, "", SearchLimits{}));
    EXPECT_FALSE(LosingMove::Of(level, "RX", SearchLimits{}));
    EXPECT_FALSE(LosingMove::Of(level, "RR", SearchLimits{})) << "the last key wins";
}

}  // namespace
}  // namespace corridane
