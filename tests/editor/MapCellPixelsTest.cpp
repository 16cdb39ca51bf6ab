// The map view's cells, drawn the short way (masked sprites worked out over the back colour, no clearing
// under drawn cells), against the same cells drawn by every transfer in full over a cleared view.
#include "FullTransfers.h"
#include "editor/MapCellDrawing.h"

#include <gtest/gtest.h>

namespace corridane {
namespace {

using namespace fulltransfers;

constexpr std::int32_t BackColour = 0x50A0F0;
constexpr std::int32_t LeftoverColour = 0x123456;  // what the view held before the redraw
constexpr int ViewWidth = 614;
constexpr int ViewHeight = 366;

Surface CellsInFull(const SpriteSheets& sheets, const CellGrid& maze, const MapCells& cells)
{
    Surface expected(ViewWidth, ViewHeight);
    expected.SetBackColor(BackColour);
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            const std::int16_t code = maze.ValueOr(column, row, CellCode::Floor);
            if (code >= 0)
                DrawCellInFull(expected, sheets, code, 25 * column - cells.originX, 25 * row - cells.originY, false);
        }
    }
    return expected;
}

Surface CellsShortWay(const SpriteSheets& sheets, const CellGrid& maze, const MapCells& cells)
{
    Surface view(ViewWidth, ViewHeight, LeftoverColour);
    view.SetBackColorKeepingPixels(BackColour);
    ClearAndDrawMapCells(view, sheets, maze, cells);
    return view;
}

TEST(MapCellPixelsTest, ShortWayLeavesThePixelsOfEveryTransferInFull)
{
    const MapCells ranges[] = {
        {0, 25, 0, 15, 0, 0},              // the window's opening origin
        {1, 26, 1, 16, 40, 40},            // cells cut by the left and top edges
        {100, 125, 100, 115, 2500, 2500},  // the middle of the board
        {175, 200, 185, 200, 4382, 4630},  // the scroll bars at their maxima: the board's last cells
        {3, 10, 2, 6, 80, 55},             // a range that ends inside the view: the rest stays clear
    };
    const SpriteSheets sheets = NumberedSheets();
    CellGrid maze;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        FillWithMixedCells(maze, seed);
        for (const MapCells& cells : ranges) {
            EXPECT_TRUE(Pixels(CellsShortWay(sheets, maze, cells)) == Pixels(CellsInFull(sheets, maze, cells)))
                << "origin " << cells.originX << ", " << cells.originY << ", board " << seed;
        }
    }
}

// Sheets cut short of their layout put masked sprites partly beyond their edges, where a transfer reads
// black: the short way must give those pixels too.
TEST(MapCellPixelsTest, MaskedSpritesBeyondTheirSheetsEdgesMatchTheTransfersInFull)
{
    SpriteSheets sheets = NumberedSheets();
    sheets.picItems = NumberedSurface(60, 40, 0x0A0B0C);
    sheets.picKeys = NumberedSurface(210, 20, 0x0D0E0F);
    CellGrid maze;
    FillWithMixedCells(maze, 7);
    const MapCells cells{10, 35, 10, 25, 250, 250};

    EXPECT_TRUE(Pixels(CellsShortWay(sheets, maze, cells)) == Pixels(CellsInFull(sheets, maze, cells)));
}

}  // namespace
}  // namespace corridane
