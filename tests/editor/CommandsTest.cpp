// The editor's commands: opening and closing, floor colour, Clear, Load, Save, Load Custom and Save Custom.
#include "EditorFixture.h"

#include <algorithm>
#include <fstream>

namespace corridane::editortest {
namespace {

// The log line the scripted dialogs record for Load's input box: prompt, title and default answer
// "1", joined by "|".
const std::string LoadPrompt = "InputBox Level Index: (Must be a number)|Load Maze|1";

// The log line of an information box, which the editor always titles "Oops!".
std::string Message(const std::string& text)
{
    return "Message " + text + "|Oops!";
}

// Level 1 holds wall code 25 then key code 2000; after disturbing cursor, item choice, item mode,
// both scrolls and the grid, a second Form_Load must reread the file and reset all of it.
TEST_F(EditorTest, OpeningStartsAfreshWhateverTheLastOpeningLeft)
{
    LevelRows level;
    level.rows = {"#K"};
    WriteLevel(1, level);
    Open();
    editor.picTileset_MouseDown(100);
    editor.list1_Click(4);
    editor.Check1_Click(true);
    editor.HScroll1_Change(300);
    editor.HScroll2_Change(200);
    game.Maze.Fill(-1);

    editor.Form_Load();
    EXPECT_EQ(Cell(0, 0), 25);
    EXPECT_EQ(Cell(1, 0), 2000);
    EXPECT_EQ(editor.TileCursorX(), 0);
    EXPECT_EQ(editor.SelectedItem(), 0);
    EXPECT_FALSE(editor.ItemMode());
    EXPECT_EQ(editor.HScroll1Value(), 0);
    EXPECT_EQ(editor.HScroll2Value(), 0);
    EXPECT_EQ(editor.HScroll2Max(), 450);
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]");
}

// Unloading zeroes the header fields, yet the shared grid keeps the wall 25 that Open loaded at 0,
// 0.
TEST_F(EditorTest, ClosingDiscardsTheHeaderAndKeepsTheGrid)
{
    LevelRows level;
    level.rows = {"#"};
    level.entranceX = 5;
    WriteLevel(1, level);
    Open();
    editor.Form_Unload();
    EXPECT_EQ(editor.Header().Header.EntranceX, 0);
    EXPECT_EQ(editor.Header().Header.ExitX, 0);
    EXPECT_EQ(editor.Header().Header.lgMazeColor, 0);
    EXPECT_EQ(Cell(0, 0), 25);
}

// The colour box is offered the current floor colour; its answer becomes the swatch, the header
// colour and the map background.
TEST_F(EditorTest, TheColourDialogSetsSwatchHeaderAndBackground)
{
    Open();
    dialogs.colourAnswer = 0x00AA00;
    editor.Image1_Click();
    EXPECT_EQ(dialogs.log.back(), "Color " + std::to_string(Floor));
    EXPECT_EQ(editor.SwatchColor(), 0x00AA00);
    EXPECT_EQ(editor.Header().Header.lgMazeColor, 0x00AA00);
    EXPECT_EQ(MapPixel(300, 300), 0x00AA00);
}

// Even the cell set to 9000 becomes floor -1; the entrance at 2, 3 still draws its marker pixel at
// 50 + MarkerX, 75 + MarkerY, and no dialog appears.
TEST_F(EditorTest, ClearFloorsEveryCellAndKeepsMarkersColourAndCaption)
{
    LevelRows level;
    level.rows = {"##K", "#.#"};
    level.entranceX = 2;
    level.entranceY = 3;
    WriteLevel(1, level);
    Open();
    game.Maze.Set(200, 200, 9000);
    editor.mnuClear_Click();
    const auto& cells = game.Maze.Cells();
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](std::int16_t code) { return code == -1; }));
    EXPECT_EQ(editor.Header().Header.EntranceX, 2);
    EXPECT_EQ(editor.Header().Header.EntranceY, 3);
    EXPECT_EQ(MapPixel(50 + MarkerX, 75 + MarkerY), EntranceColour);
    EXPECT_EQ(MapPixel(0, 0), Floor);
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]");
    EXPECT_TRUE(dialogs.log.empty());
}

// The answer "2.5" rounds to level 2, whose wall at 1, 0 and colour load, while the map origin of
// 100 set by the scroll is kept.
TEST_F(EditorTest, LoadRoundsTheAnswerAndKeepsTheOrigin)
{
    LevelRows level;
    level.rows = {".#"};
    level.colour = 0x112233;
    WriteLevel(2, level);
    WriteLevel(1, LevelRows{});
    Open();
    editor.HScroll1_Change(100);
    dialogs.inputAnswers = {"2.5"};
    editor.mnuLoad_Click();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{LoadPrompt});
    EXPECT_EQ(Cell(1, 0), 25);
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level2]");
    EXPECT_EQ(editor.SwatchColor(), 0x112233);
    EXPECT_EQ(editor.Header().MapX, 100);
    EXPECT_EQ(MapPixel(0, 0), 0x112233);
}

// Each answer is given to Load and Save in turn: "40000" is beyond int16, the others are not
// numbers. Four loops make eight input boxes, four of them Load's, and no repaint.
TEST_F(EditorTest, LoadAndSaveIgnoreAnswersThatAreNotSixteenBitNumbers)
{
    Open();
    game.Maze.Set(0, 0, 25);
    for (const char* answer : {"abc", "", "40000", "1x"}) {
        dialogs.inputAnswers = {answer, answer};
        mapPresents = 0;
        editor.mnuLoad_Click();
        editor.mnuSave_Click();
        EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]") << answer;
        EXPECT_EQ(Cell(0, 0), 25) << answer;
        EXPECT_EQ(mapPresents, 0) << answer;
    }
    EXPECT_EQ(std::count(dialogs.log.begin(), dialogs.log.end(), LoadPrompt), 4);
    EXPECT_EQ(dialogs.log.size(), 8u);  // input boxes only: no question, no message
}

// Level 7 does not exist: the message appears and the caption still changes, but the grid cell and
// level 1's ExitX of 1 stay, with one repaint.
TEST_F(EditorTest, LoadOfAMissingLevelSaysSoRetitlesAndKeepsGridAndHeader)
{
    Open();
    game.Maze.Set(3, 3, 75);
    mapPresents = 0;
    dialogs.inputAnswers = {"7"};
    editor.mnuLoad_Click();
    EXPECT_EQ(dialogs.log.back(), Message("Cannot find level 7."));
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level7]");
    EXPECT_EQ(Cell(3, 3), 75);
    EXPECT_EQ(editor.Header().Header.ExitX, 1);
    EXPECT_EQ(mapPresents, 1);
}

// A right click at the centre of column 6 moves the exit to 6, 0. The first Save answers No and
// writes nothing though the caption already reads Level4; the second answers Yes, and a separate
// reader checks the file after the grid is zeroed.
TEST_F(EditorTest, SaveRetitlesBeforeAskingAndWritesOnlyOnYes)
{
    Open();
    game.Maze.Set(4, 4, 9000);
    editor.picMap_MouseDown(RightButton, 1, 12 + 25 * 6, 12);  // the exit to 6, 0
    dialogs.inputAnswers = {"4", "4"};
    dialogs.yesNoAnswers = {false, true};

    editor.mnuSave_Click();
    EXPECT_EQ(dialogs.log.back(), "YesNo Are you sure that you want to save level4?|Corridane");
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level4]");
    EXPECT_FALSE(std::filesystem::exists(folder / "Maze4.mze"));

    editor.mnuSave_Click();
    game.Maze.Fill(0);
    modMap reader(game);
    std::int16_t level = 4;
    ASSERT_EQ(reader.LoadMaze(level), 0);
    EXPECT_EQ(Cell(4, 4), 9000);
    EXPECT_EQ(Cell(0, 0), -1);
    EXPECT_EQ(reader.Header.ExitX, 6);
    EXPECT_EQ(reader.Header.lgMazeColor, Floor);
}

// A folder standing at Maze6.mze makes the write fail; a custom path inside a missing folder fails
// too, and its message shows the added ".mze".
TEST_F(EditorTest, AFailedSaveNamesTheFileUnderOops)
{
    Open();
    std::filesystem::create_directories(folder / "Maze6.mze" / "inside");
    dialogs.inputAnswers = {"6"};
    dialogs.yesNoAnswers = {true};
    editor.mnuSave_Click();
    EXPECT_EQ(dialogs.log.back(), Message("Cannot save " + (folder / "Maze6.mze").string() + "."));

    const std::string missing = (folder / "missing" / "mine").string();
    dialogs.fileAnswers = {missing};
    editor.mmSaveCustom_Click();
    EXPECT_EQ(dialogs.log.back(), Message("Cannot save " + missing + ".mze."));
}

// The first call finds no queued file name and cancels, having shown the custom folder and an
// empty suggested name. "mine" gains ".mze", "two.mze" is not doubled, three dialogs in all, and
// the caption keeps Level1.
TEST_F(EditorTest, SaveCustomAddsTheExtensionAndACancelWritesNothing)
{
    Open();
    editor.mmSaveCustom_Click();
    const std::string custom = (folder / "custom").string();
    EXPECT_EQ(dialogs.log.back(),
              "SaveFile Save Custom Level...|Maze *.mze* |*.mze*|" + custom + "|");  // no hidden ".mze"
    EXPECT_TRUE(std::filesystem::is_empty(folder / "custom"));

    dialogs.fileAnswers = {(folder / "custom" / "mine").string(), (folder / "custom" / "two.mze").string()};
    editor.mmSaveCustom_Click();
    editor.mmSaveCustom_Click();
    EXPECT_TRUE(std::filesystem::exists(folder / "custom" / "mine.mze"));
    EXPECT_TRUE(std::filesystem::exists(folder / "custom" / "two.mze"));
    EXPECT_FALSE(std::filesystem::exists(folder / "custom" / "two.mze.mze"));
    EXPECT_EQ(dialogs.log.size(), 3u);
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]");
}

// The first call cancels without a repaint. The chosen Maze9.mze loads its key and colour but
// leaves the caption at Level1; the missing file gets a message, keeps the swatch equal to the
// header colour, and repaints once.
TEST_F(EditorTest, LoadCustomReadsTheChosenFileOrSaysItCannotFindIt)
{
    LevelRows level;
    level.rows = {"K"};
    level.colour = 0x445566;
    WriteLevel(9, level);
    Open();

    editor.mmLoadCustom_Click();  // cancelled
    EXPECT_EQ(dialogs.log.back(), "OpenFile Load Custom Level...|Maze *.mze* |*.mze*|" + (folder / "custom").string());
    EXPECT_EQ(mapPresents, 0);

    const std::string good = (folder / "Maze9.mze").string();
    const std::string bad = (folder / "nothing.mze").string();
    dialogs.fileAnswers = {good, bad};
    editor.mmLoadCustom_Click();
    EXPECT_EQ(Cell(0, 0), 2000);
    EXPECT_EQ(editor.SwatchColor(), 0x445566);
    EXPECT_EQ(editor.Caption(), "Maze Editor [Level1]");

    mapPresents = 0;
    editor.mmLoadCustom_Click();
    EXPECT_EQ(dialogs.log.back(), Message("Cannot find " + bad + "."));
    EXPECT_EQ(editor.SwatchColor(), editor.Header().Header.lgMazeColor);
    EXPECT_EQ(mapPresents, 1);
}

}  // namespace
}  // namespace corridane::editortest
