// Clearing a view that is about to be drawn over in whole squares, everywhere but under those squares.
#pragma once

#include "platform/Surface.h"

namespace corridane {

// The grid square, along one axis, that holds pixel 0 of a view whose origin is origin: origin / size
// rounded down.
constexpr int SquareAtViewEdge(int origin, int size)
{
    return origin >= 0 ? origin / size : -((size - 1 - origin) / size);
}

// Fills view with its back colour, except on the squares of a grid of size by size pixel squares for which
// drawnOver(column, row) is true; square (column, row) covers the pixels from (size * column - originX,
// size * row - originY). For a caller that then draws over each of those squares whole, whatever lay there:
// the result is the same as clearing the whole view first, without writing those pixels twice.
template <typename DrawnOver>
void ClearAroundSquares(Surface& view, int originX, int originY, int size, DrawnOver drawnOver)
{
    for (int row = SquareAtViewEdge(originY, size); size * row - originY < view.Height(); ++row) {
        const int top = size * row - originY;
        // The run of pixels to clear along this row of squares starts at clearFrom and ends at a square that
        // is drawn over.
        int clearFrom = 0;
        for (int column = SquareAtViewEdge(originX, size); size * column - originX < view.Width(); ++column) {
            if (!drawnOver(column, row)) continue;
            const int left = size * column - originX;
            view.ClearBlock(clearFrom, top, left - clearFrom, size);
            clearFrom = left + size;
        }
        view.ClearBlock(clearFrom, top, view.Width() - clearFrom, size);
    }
}

}  // namespace corridane
