// The board of a frame, drawn the short way (shadow strips, no clearing under filled cells), against the
// same board drawn by every transfer in full over a cleared view: not one pixel may differ.
#include "FullTransfers.h"
#include "game/GameView.h"
#include "maze/modGame.h"
#include "maze/modMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace corridane {
namespace {

using namespace fulltransfers;

constexpr std::int32_t BoardFloor = 0x3C8C50;
constexpr std::int32_t LeftoverColour = 0x123456;  // what the view held before the frame

// The board drawn as a frame's step 3 describes it: the view cleared to the floor colour, then every
// revealed non-floor cell from the first visited column and row to 200, each wall over its whole shadow.
Surface BoardInFull(const SpriteSheets& sheets, const CellGrid& maze, const CellGrid& seen, const modMap& header)
{
    Surface expected(GameView::Width, GameView::Height);
    expected.SetBackColor(header.Header.lgMazeColor);
    const auto firstVisited = [](int origin) { return std::max(static_cast<int>(std::nearbyint(origin / 25.0)), 0); };
    for (int column = firstVisited(header.MapX); column < CellGrid::Size; ++column) {
        for (int row = firstVisited(header.MapY); row < CellGrid::Size; ++row) {
            const std::int16_t code = *maze.At(column, row);
            if (code >= 0 && *seen.At(column, row) != 0)
                DrawCellInFull(expected, sheets, code, 25 * column - header.MapX, 25 * row - header.MapY, true);
        }
    }
    return expected;
}

struct Origin {
    const char* name;
    int mapX, mapY;
};

TEST(BoardPixelsTest, ShortWayLeavesThePixelsOfEveryTransferInFull)
{
    const Origin origins[] = {
        {"player in the middle", 25 * 100 - 320, 25 * 100 - 240},
        {"player on cell 0, 0: the view reaches off the board", -320, -240},
        {"origin rounded up past a column and a row", 40, 40},
        {"origin rounded down", 37, 12},
        {"player on the last cell", 25 * 200 - 320, 25 * 200 - 240},
        {"player one cell from the last", 25 * 199 - 320, 25 * 199 - 240},
    };
    const SpriteSheets sheets = NumberedSheets();
    modGame game(std::filesystem::temp_directory_path());
    CellGrid seen;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        FillWithMixedCells(game.Maze, seed);
        FillWithMixedCells(seen, seed + 100);  // floor codes leave a cell unrevealed, all others reveal it
        for (const Origin& origin : origins) {
            modMap header(game);
            header.Header.lgMazeColor = BoardFloor;
            header.MapX = static_cast<std::int16_t>(origin.mapX);
            header.MapY = static_cast<std::int16_t>(origin.mapY);
            Surface surface(GameView::Width, GameView::Height, LeftoverColour);
            GameView(surface, sheets).DrawBoard(game.Maze, seen, header);

            const Surface expected = BoardInFull(sheets, game.Maze, seen, header);
            EXPECT_EQ(surface.BackColor(), BoardFloor) << origin.name;
            EXPECT_TRUE(Pixels(surface) == Pixels(expected)) << origin.name << ", board " << seed;
        }
    }
}

// Walls in every neighbourhood: a board of walls with a few floor cells, doors and keys shows each case of
// a shadow strip covered or left showing.
TEST(BoardPixelsTest, ShadowStripsShowExactlyWhereNoFilledCellCoversThem)
{
    const SpriteSheets sheets = NumberedSheets();
    modGame game(std::filesystem::temp_directory_path());
    CellGrid seen(-1);
    game.Maze.Fill(75);
    const std::pair<int, int> floorCells[] = {{101, 100}, {100, 102}, {103, 103}, {104, 104}, {106, 99}};
    for (auto [column, row] : floorCells) game.Maze.Set(column, row, CellCode::Floor);
    game.Maze.Set(102, 101, CellCode::BlueKey);
    game.Maze.Set(105, 100, CellCode::RedDoor);
    seen.Set(99, 101, 0);
    modMap header(game);
    header.Header.lgMazeColor = BoardFloor;
    header.MapX = 25 * 100 - 320;
    header.MapY = 25 * 100 - 240;
    Surface surface(GameView::Width, GameView::Height, LeftoverColour);
    GameView(surface, sheets).DrawBoard(game.Maze, seen, header);

    EXPECT_TRUE(Pixels(surface) == Pixels(BoardInFull(sheets, game.Maze, seen, header)));
}

}  // namespace
}  // namespace corridane
