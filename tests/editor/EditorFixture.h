// A scripted editor on a temporary program folder, with small synthetic sheets of known colours.
#pragma once

#include "editor/EditorDialogs.h"
#include "editor/fEditMaze.h"
#include "maze/modMap.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corridane::editortest {

// Answers every dialog from queues (an empty queue cancels) and logs what was shown, in order.
class ScriptedEditorDialogs final : public Dialogs, public EditorDialogs {
public:
    std::vector<std::string> log;
    std::deque<std::string> inputAnswers;
    std::deque<std::string> fileAnswers;  // file-open and file-save dialogs alike
    std::deque<bool> yesNoAnswers;
    std::int32_t colourAnswer = 0;
    std::function<void()> whileAsking;  // runs while the yes/no question is open, when set

    std::string InputBox(const std::string& prompt, const std::string& title, const std::string& defaultAnswer) override
    {
        log.push_back("InputBox " + prompt + "|" + title + "|" + defaultAnswer);
        return Next(inputAnswers, std::string());
    }
    void ShowInformation(const std::string& text, const std::string& title) override
    {
        log.push_back("Message " + text + "|" + title);
    }
    std::string OpenFile(const std::string& title, const FileFilter& filter,
                         const std::filesystem::path& folder) override
    {
        log.push_back("OpenFile " + title + "|" + filter.description + "|" + filter.pattern + "|" + folder.string());
        return Next(fileAnswers, std::string());
    }
    bool AskYesNo(const std::string& text, const std::string& title) override
    {
        log.push_back("YesNo " + text + "|" + title);
        if (whileAsking) whileAsking();
        return Next(yesNoAnswers, false);
    }
    std::int32_t ChooseColor(std::int32_t current) override
    {
        log.push_back("Color " + std::to_string(current));
        return colourAnswer;
    }
    std::string SaveFile(const std::string& title, const FileFilter& filter, const std::filesystem::path& folder,
                         const std::string& suggestedName) override
    {
        log.push_back("SaveFile " + title + "|" + filter.description + "|" + filter.pattern + "|" + folder.string() +
                      "|" + suggestedName);
        return Next(fileAnswers, std::string());
    }

    // Logs the shown text, the title and the buttons offered; the copied text is kept whole in copied.
    CheckChoice ShowLevelCheck(const PlainLevelCheck& check, const std::string& title, bool canShow,
                               bool canWatch) override
    {
        log.push_back("Check " + check.Text + "|" + title + (canShow ? "|Show" : "") + (canWatch ? "|Watch" : ""));
        copied = check.Copied;
        return Next(checkAnswers, CheckChoice::Close);
    }
    std::deque<CheckChoice> checkAnswers;
    std::string copied;

private:
    template <typename T>
    static T Next(std::deque<T>& queue, T cancelled)
    {
        if (queue.empty()) return cancelled;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

// Colour values (blue * 65536 + green * 256 + red) of the synthetic sheets.
inline std::int32_t TileColour(int tile)
{
    return 0x101010 + tile * 0x000A01;
}
inline std::int32_t DoorColour(int door)
{
    return 0x203040 + door * 0x000100;
}
constexpr std::int32_t KeyColour = 0x00FFFF;
constexpr std::int32_t BoxColour = 0x0080FF;
constexpr std::int32_t BombColour = 0x0000FF;
constexpr std::int32_t PlateColour = 0xFFFFFF;
constexpr std::int32_t EntranceColour = 0x00FF00;
constexpr std::int32_t ExitColour = 0x0000C0;
constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t Floor = 0x607080;

// The centre pixel of a cell's column or row at origin 0, 0.
constexpr int Centre(int cell)
{
    return 25 * cell + 12;
}

// Where each masked sprite's own pixels lie inside its 25 by 25 cell: everything else is see-through.
constexpr int SpriteX = 10, SpriteY = 12;  // keys, the bomb and the plate: the 2 by 2 block here
constexpr int MarkerX = 3, MarkerY = 4;    // the markers: one pixel here

// Fills the w by h block at (x, y) of sheet with colour.
inline void Fill(Surface& sheet, int x, int y, int w, int h, std::int32_t colour)
{
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) sheet.SetPixel(x + dx, y + dy, colour);
}

// Plain tiles and doors; each masked sprite a 2 by 2 block (a marker one pixel) on black, its mask black there
// and white elsewhere. The marker mask's first line is black, as in the real sheet.
inline SpriteSheets SyntheticSheets()
{
    SpriteSheets sheets;
    for (int tile = 0; tile < 23; ++tile) Fill(sheets.picTileset, 25 * tile, 0, 25, 25, TileColour(tile));
    for (int door = 0; door < 4; ++door) Fill(sheets.picKeys, 25 * door, 0, 25, 25, DoorColour(door));
    for (int key = 4; key < 8; ++key) Fill(sheets.picKeys, 25 * key + SpriteX, SpriteY, 2, 2, KeyColour);
    Fill(sheets.picKeys, 200, 0, 25, 25, White);
    Fill(sheets.picKeys, 200 + SpriteX, SpriteY, 2, 2, 0);
    Fill(sheets.picItems, 0, 0, 25, 25, BoxColour);
    Fill(sheets.picItems, 0, 25, 200, 25, White);
    for (const auto& [column, colour] : {std::pair{25, BombColour}, std::pair{175, PlateColour}}) {
        Fill(sheets.picItems, column + SpriteX, SpriteY, 2, 2, colour);
        Fill(sheets.picItems, column + SpriteX, 25 + SpriteY, 2, 2, 0);
    }
    Fill(sheets.picSpecial, 0, 26, 50, 24, White);
    sheets.picSpecial.SetPixel(MarkerX, MarkerY, EntranceColour);
    sheets.picSpecial.SetPixel(MarkerX, 26 + MarkerY, 0);
    sheets.picSpecial.SetPixel(25 + MarkerX, MarkerY, ExitColour);
    sheets.picSpecial.SetPixel(25 + MarkerX, 26 + MarkerY, 0);
    return sheets;
}

// A level made of a few ASCII rows, written as a numbered level file: '#' is wall tile 1, '.' floor, 'K' a
// blue key. Every other cell of the board is floor.
struct LevelRows {
    std::vector<std::string> rows;
    std::int16_t entranceX = 0, entranceY = 0, exitX = 1, exitY = 0;
    std::int32_t colour = Floor;
};

// An editor on a fresh program folder holding level 1 (an all-floor board with the entrance at 0, 0 and
// the exit at 1, 0 unless a test writes its own), opened with the opening steps.
class EditorTest : public ::testing::Test {
protected:
    EditorTest() : folder(MakeFolder()), game(folder), editor(game, SyntheticSheets(), dialogs, dialogs, history)
    {
        WriteLevel(1, LevelRows{});
    }
    ~EditorTest() override { std::filesystem::remove_all(folder); }

    static std::filesystem::path MakeFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "corridane-editor-" + std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        const auto path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path / "custom");
        return path;
    }

    // Writes level n from rows through a separate header, leaving the shared grid as the file holds it.
    void WriteLevel(std::int16_t n, const LevelRows& level)
    {
        game.Maze.Fill(-1);
        for (int row = 0; row < static_cast<int>(level.rows.size()); ++row) {
            for (int column = 0; column < static_cast<int>(level.rows[row].size()); ++column) {
                const char c = level.rows[row][column];
                game.Maze.Set(column, row,
                              c == '#'   ? std::int16_t{25}
                              : c == 'K' ? std::int16_t{2000}
                                         : std::int16_t{-1});
            }
        }
        modMap header(game);
        header.Header.EntranceX = level.entranceX;
        header.Header.EntranceY = level.entranceY;
        header.Header.ExitX = level.exitX;
        header.Header.ExitY = level.exitY;
        header.Header.lgMazeColor = level.colour;
        ASSERT_EQ(header.SaveMaze(n), 0);
    }

    // Opens the editor and counts the map view's presents from then on.
    void Open()
    {
        editor.Form_Load();
        editor.picMap().SetPresentHook([this](const Surface&) { ++mapPresents; });
    }

    std::int16_t Cell(int column, int row) const { return game.Maze.ValueOr(column, row, -9999); }
    std::int32_t MapPixel(int x, int y) { return editor.picMap().GetPixel(x, y); }

    std::filesystem::path folder;
    ScriptedEditorDialogs dialogs;
    modGame game;
    EditorHistory history;
    fEditMaze editor;
    int mapPresents = 0;
};

}  // namespace corridane::editortest
