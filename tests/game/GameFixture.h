// A game window's logic on a temporary program folder, with scripted services and levels drawn as rows of
// characters.
#pragma once

#include "ScriptedServices.h"
#include "game/GameView.h"
#include "game/SpriteSheets.h"
#include "game/fGame.h"
#include "maze/modGame.h"
#include "maze/modMap.h"
#include "platform/Surface.h"
#include "rules/RunLetters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace corridane::gametest {

namespace fs = std::filesystem;

// Characters of a level drawing. Cells the drawing does not cover are wall tile 0.
inline std::int16_t CodeOf(char c)
{
    switch (c) {
    case '#': return 0;
    case '_': return CellCode::ShadowTile;
    case '.':
    case 'S':
    case 'E':
    case 'X': return CellCode::Floor;
    case '~': return -7;  // an unusual floor code, walkable like -1
    case 'B': return CellCode::BlueDoor;
    case 'b': return CellCode::BlueKey;
    case 'R': return CellCode::RedDoor;
    case 'r': return CellCode::RedKey;
    case 'G': return CellCode::GreenDoor;
    case 'g': return CellCode::GreenKey;
    case 'Y': return CellCode::YellowDoor;
    case 'y': return CellCode::YellowKey;
    case 'x': return CellCode::MoveableBox;
    case '*': return CellCode::Explosive;
    case '1': return CellCode::Plate;
    case '2': return CellCode::PlateAlt;
    default: ADD_FAILURE() << "no cell for '" << c << "'"; return 0;
    }
}

// Writes a level file whose rows start at cell (left, top): 'S' is the entrance, 'E' the exit and 'X' both.
// Without an 'E' or 'X' the exit is the far corner (200, 200), out of reach.
inline void WriteLevel(const fs::path& file, const std::vector<std::string>& rows, int left = 0, int top = 0,
                       std::int32_t colour = 0)
{
    modGame writer(file.parent_path());
    modMap header(writer);
    header.Header.lgMazeColor = colour;
    header.Header.ExitX = header.Header.ExitY = CellGrid::Size - 1;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            const char c = rows[row][column];
            const auto x = static_cast<std::int16_t>(left + column);
            const auto y = static_cast<std::int16_t>(top + row);
            writer.Maze.Set(x, y, CodeOf(c));
            if (c == 'S' || c == 'X') header.Header.EntranceX = x, header.Header.EntranceY = y;
            if (c == 'E' || c == 'X') header.Header.ExitX = x, header.Header.ExitY = y;
        }
    }
    std::string path = file.string();
    ASSERT_EQ(header.SaveCustomMaze(path), 0) << path;
}

inline fs::path MakeTempFolder()
{
    std::string pattern = (fs::temp_directory_path() / "corridane-game-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    return pattern;
}

class GameFixture : public ::testing::Test {
protected:
    GameFixture()
    {
        view.SetPresentHook([this](const Surface&) { services.Record("Present"); });
    }
    ~GameFixture() override { fs::remove_all(folder); }

    fs::path LevelFile(int level) const { return folder / ("Maze" + std::to_string(level) + ".mze"); }

    void WriteNumbered(int level, const std::vector<std::string>& rows, int left = 0, int top = 0,
                       std::int32_t colour = 0)
    {
        WriteLevel(LevelFile(level), rows, left, top, colour);
    }

    // Select Level answering level; the log is cleared first.
    void SelectLevel(const std::string& answer)
    {
        services.ClearLog();
        services.inputAnswers.push_back(answer);
        logic.mnuSelect_Click();
    }

    // Writes rows as level 1 and starts it with Select Level, then clears the log.
    void Play(const std::vector<std::string>& rows, int left = 0, int top = 0)
    {
        WriteNumbered(1, rows, left, top);
        SelectLevel("1");
        ASSERT_EQ(logic.State.blnPlaying, True16);
        services.ClearLog();
    }

    // Key presses: U D L R the arrows, B Space, anything else another key.
    void Press(const std::string& keys)
    {
        for (char key : keys) logic.Form_KeyDown(KeyOf(key));
    }
    static PlayInput KeyOf(char key)
    {
        const std::optional<PlayInput> input = RunLetters::InputOf(key);
        return input && *input != PlayInput::Tick ? *input : PlayInput::OtherKey;
    }

    std::int16_t Cell(int x, int y) const { return game.Maze.ValueOr(x, y, 12345); }
    std::pair<int, int> Player() const { return {logic.State.PlayerX, logic.State.PlayerY}; }
    long Frames() const { return services.Count("Present"); }

    fs::path folder = MakeTempFolder();
    modGame game{folder};
    Surface view{GameView::Width, GameView::Height};
    SpriteSheets sheets;
    GameView gameView{view, sheets};
    ScriptedServices services;
    fGame logic{game, gameView, services.Services()};
    GameState& state = logic.State;
};

}  // namespace corridane::gametest
