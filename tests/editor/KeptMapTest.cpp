// The editor's map kept between runs: what the end of a run writes, and what the next run's first opening
// makes of it.
#include "EditorFixture.h"
#include "editor/KeptEditorMap.h"

#include <fstream>
#include <memory>

namespace corridane::editortest {
namespace {

class KeptMapTest : public EditorTest {
protected:
    // The next run of the program on the same folder: a grid, a history and an editor of its own.
    struct Run {
        explicit Run(const std::filesystem::path& folder, ScriptedEditorDialogs& dialogs)
            : game(folder), editor(game, SyntheticSheets(), dialogs, dialogs, history)
        {
        }
        modGame game;
        EditorHistory history;
        fEditMaze editor;
    };

    std::unique_ptr<Run> NextRun() { return std::make_unique<Run>(folder, dialogs); }
    std::filesystem::path KeptFile() const { return folder / KeptEditorMap::FileName; }
};

TEST_F(KeptMapTest, TheNextRunsFirstOpeningIsOneStepThatUndoesToTheMapTheRunKept)
{
    LevelRows two;
    two.rows = {"K##", "#.#"};
    two.entranceX = 4;
    two.exitY = 6;
    two.colour = 0x224466;
    WriteLevel(2, two);
    WriteLevel(1, LevelRows{});
    Open();
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));  // under way when the run ends
    const auto keptCells = game.Maze.Cells();
    editor.EndStep();
    ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));
    const auto level1 = CellGrid(-1).Cells();  // all floor

    auto run = NextRun();
    run->editor.Form_Load();
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]");
    EXPECT_TRUE(run->game.Maze.Cells() == level1) << "the first opening reads level 1 as always";
    run->editor.Undo();
    EXPECT_TRUE(run->game.Maze.Cells() == keptCells);
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level2]");
    EXPECT_EQ(run->editor.Header().Header.EntranceX, 4);
    EXPECT_EQ(run->editor.Header().Header.ExitY, 6);
    EXPECT_EQ(run->editor.SwatchColor(), 0x224466);
    run->editor.Undo();
    EXPECT_TRUE(run->game.Maze.Cells() == keptCells) << "nothing before the kept map";
    run->editor.Redo();
    EXPECT_TRUE(run->game.Maze.Cells() == level1);
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]");

    // A run that never opens the editor keeps nothing and leaves the file as it was.
    const auto written = std::filesystem::last_write_time(KeptFile());
    auto idle = NextRun();
    EXPECT_TRUE(KeptEditorMap::Keep(idle->game.Files, idle->history));
    EXPECT_EQ(std::filesystem::last_write_time(KeptFile()), written);
}

// The program's end closes the editor first (its closing steps put a fresh header in place) and then keeps
// the map: the entrance, exit and floor colour kept are those the editor showed, not the fresh header's.
TEST_F(KeptMapTest, AMapKeptAfterTheEditorClosedHasTheHeaderItShowed)
{
    LevelRows two;
    two.rows = {"K##"};
    two.entranceX = 4;
    two.entranceY = 5;
    two.exitX = 6;
    two.exitY = 7;
    two.colour = 0x224466;
    WriteLevel(2, two);
    WriteLevel(1, LevelRows{});
    Open();
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));
    const auto shownCells = game.Maze.Cells();
    editor.Form_Unload();
    game.Maze.Fill(9000);  // the game reads a level of its own meanwhile
    editor.EndStep();      // as the program's end does with the editor it still holds
    ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));

    const auto kept = KeptEditorMap::Read(game.Files);
    ASSERT_NE(kept, nullptr);
    const LevelHeader& header = kept->Level.Header;
    EXPECT_EQ(header.EntranceX, 4);
    EXPECT_EQ(header.EntranceY, 5);
    EXPECT_EQ(header.ExitX, 6);
    EXPECT_EQ(header.ExitY, 7);
    EXPECT_EQ(header.lgMazeColor, 0x224466);
    EXPECT_TRUE(kept->Level.Cells.Cells() == shownCells);
    EXPECT_EQ(kept->Caption, "Maze Editor [Level2]");
}

TEST_F(KeptMapTest, AMissingOrDamagedFileIsIgnored)
{
    Open();
    editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));
    editor.EndStep();
    ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));
    std::ifstream in(KeptFile(), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();

    const std::pair<const char*, std::string> damages[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"a value out of range", "99999\r\n" + whole.substr(whole.find('\n') + 1)},
        {"empty", ""},
    };
    const auto opensLikeAFreshRun = [&](const char* what) {
        auto run = NextRun();
        run->editor.Form_Load();
        const auto opened = run->game.Maze.Cells();
        run->editor.Undo();
        EXPECT_TRUE(run->game.Maze.Cells() == opened) << what << ": nothing to undo";
        EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]") << what;
    };
    for (const auto& [what, bytes] : damages) {
        std::ofstream(KeptFile(), std::ios::binary | std::ios::trunc) << bytes;
        opensLikeAFreshRun(what);
    }
    std::filesystem::remove(KeptFile());
    opensLikeAFreshRun("missing");
    std::filesystem::create_directory(KeptFile());
    opensLikeAFreshRun("a folder");
}

}  // namespace
}  // namespace corridane::editortest
