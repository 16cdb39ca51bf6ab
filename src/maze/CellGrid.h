// A 201 by 201 board of signed 16-bit values, addressed column first, with every access range-checked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace corridane {

class CellGrid {
public:
    // Columns and rows both run from 0 to Size - 1.
    static constexpr int Size = 201;
    static constexpr int CellCount = Size * Size;

    // A new grid holds fill in every cell.
    explicit CellGrid(std::int16_t fill = 0) { Fill(fill); }

    // True when (x, y) addresses a cell of the board.
    static constexpr bool OnBoard(int x, int y) { return x >= 0 && x < Size && y >= 0 && y < Size; }

    // The value of cell (x, y), or nothing when (x, y) is off the board.
    std::optional<std::int16_t> At(int x, int y) const
    {
        if (!OnBoard(x, y)) return std::nullopt;
        return cells_[Index(x, y)];
    }

    // The value of cell (x, y), or fallback when (x, y) is off the board.
    std::int16_t ValueOr(int x, int y, std::int16_t fallback) const
    {
        return OnBoard(x, y) ? cells_[Index(x, y)] : fallback;
    }

    // Stores value in cell (x, y); returns false and changes nothing when (x, y) is off the board.
    bool Set(int x, int y, std::int16_t value)
    {
        if (!OnBoard(x, y)) return false;
        cells_[Index(x, y)] = value;
        return true;
    }

    // Stores value in every cell.
    void Fill(std::int16_t value) { cells_.fill(value); }

    // The cells in file order: column 0 from row 0 to 200, then column 1, and so on. Cell (x, y) is
    // element 201 * x + y.
    const std::array<std::int16_t, CellCount>& Cells() const { return cells_; }
    std::array<std::int16_t, CellCount>& Cells() { return cells_; }

private:
    static constexpr int Index(int x, int y) { return x * Size + y; }

    std::array<std::int16_t, CellCount> cells_{};
};

}  // namespace corridane
