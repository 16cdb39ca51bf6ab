// The editor's level check: the copy it works on, the name it gives the map, and its cancelling.
#include "EditorFixture.h"
#include "editor/MapCheck.h"

#include <stop_token>

namespace corridane::editortest {
namespace {

// The copy is taken when the check is asked for: edits made while it runs are not part of it.
TEST_F(EditorTest, ALevelCheckWorksOnTheMapAsItStoodWhenAskedForUnderTheCaptionsName)
{
    WriteLevel(3, LevelRows{{"#.K"}});
    Open();
    dialogs.inputAnswers = {"3"};
    editor.mnuLoad_Click();
    const auto check = editor.NewMapCheck();
    editor.picMap_MouseDown(RightButton, 0, Centre(0), Centre(0));
    EXPECT_EQ(Cell(0, 0), -1);
    EXPECT_EQ(*check->Level().Cells.At(0, 0), 25);
    EXPECT_EQ(*check->Level().Cells.At(2, 0), 2000);
    EXPECT_EQ(check->Level().Header.ExitX, 1);
    EXPECT_EQ(check->Name(), "Level3");
}

// A room of six boxes: without a cancel, the search for a way to get stuck would meet every placing of them.
TEST(MapCheckTest, ACancelledCheckStopsItsSearchesAndSaysSo)
{
    modGame game(std::filesystem::temp_directory_path());
    game.Maze.Fill(-1);
    for (int i = 0; i < 32; ++i) {
        game.Maze.Set(i, 0, 25);
        game.Maze.Set(i, 31, 25);
        game.Maze.Set(0, i, 25);
        game.Maze.Set(31, i, 25);
    }
    for (int box = 0; box < 6; ++box) game.Maze.Set(5 + 3 * box, 10 + box, 9000);
    modMap header(game);
    header.Header.EntranceX = header.Header.EntranceY = 2;
    header.Header.ExitX = header.Header.ExitY = 29;
    MapCheck check(game.Maze, header.Header, "Boxes");
    std::stop_source cancel;
    cancel.request_stop();
    const PlainLevelCheck answer = check.Run(cancel.get_token());
    const std::string& text = answer.Copied;
    EXPECT_NE(text.find("unwinnable: unknown, the search was cancelled"), std::string::npos) << text;
    EXPECT_NE(text.find("needs: not known (the search stopped at its limit)\n"), std::string::npos) << text;
    EXPECT_TRUE(answer.Text.starts_with("Can it be won? Not known: ")) << answer.Text;
}

}  // namespace
}  // namespace corridane::editortest
