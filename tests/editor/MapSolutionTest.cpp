// A test play's winning run kept as the map's solution, and written beside the map that Save Custom saves.
#include "EditorFixture.h"
#include "editor/MapSolution.h"

#include <fstream>
#include <sstream>

namespace corridane::editortest {
namespace {

class MapSolutionTest : public EditorTest {
protected:
    // The map as the editor holds it now, as test play copies it.
    LevelData Played() const
    {
        LevelData level;
        level.Cells.Cells() = game.Maze.Cells();
        level.Header = editor.Header().Header;
        return level;
    }

    // Save Custom to custom/name, answered by the dialogs.
    void SaveCustom(const std::string& name)
    {
        dialogs.fileAnswers = {(folder / "custom" / name).string()};
        editor.mmSaveCustom_Click();
    }

    std::optional<std::string> SolutionFile(const std::string& name) const
    {
        std::ifstream in(folder / "custom" / (name + ".solution"), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Level 1 is all floor with the exit one cell right of the entrance: "R" wins it.
TEST_F(MapSolutionTest, OnlyARunThatWinsTheMapBecomesItsSolution)
{
    Open();
    struct Case {
        const char* run;
        bool wins;
    };
    const Case cases[] = {{"R", true}, {"L", false}, {"RL", false}, {"", false}, {"RX", false}, {"DUR", true}};
    for (const Case& c : cases)
        EXPECT_EQ(MapSolution::IfWins(Played(), c.run).has_value(), c.wins) << '"' << c.run << '"';
    EXPECT_EQ(MapSolution::PathBeside("/x/Level.mze"), std::filesystem::path("/x/Level.solution"));
}

TEST_F(MapSolutionTest, SaveCustomWritesTheSolutionBesideTheMapOnlyWhenTheMapSavedIsTheOneWon)
{
    Open();
    SaveCustom("unplayed");
    EXPECT_FALSE(SolutionFile("unplayed")) << "no test play has won the map";

    const LevelData played = Played();
    editor.KeepTestPlayRun(played, "R");
    editor.KeepTestPlayRun(played, "L");  // a later test play given up does not take the win away
    SaveCustom("won");
    EXPECT_EQ(SolutionFile("won"), "R\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "custom" / "won.mze"));

    editor.picMap_MouseDown(LeftButton, 0, Centre(5), Centre(5));
    editor.picMap_MouseUp();
    SaveCustom("changed");
    EXPECT_FALSE(SolutionFile("changed")) << "the map saved is no longer the one won";

    editor.Undo();
    SaveCustom("undone.mze");
    EXPECT_EQ(SolutionFile("undone"), "R\n") << "undo brought back the map that was won";
}

TEST_F(MapSolutionTest, ASolutionThatCannotBeWrittenIsReported)
{
    Open();
    editor.KeepTestPlayRun(Played(), "R");
    std::filesystem::create_directory(folder / "custom" / "blocked.solution");
    SaveCustom("blocked");
    ASSERT_FALSE(dialogs.log.empty());
    EXPECT_EQ(dialogs.log.back(),
              "Message Cannot save " + (folder / "custom" / "blocked.solution").string() + ".|Oops!");
}

}  // namespace
}  // namespace corridane::editortest
