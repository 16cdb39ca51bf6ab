// A board of the kind a designer makes: copies of one level chained on the whole board, a room of loose boxes
// and Explosives before them.
#pragma once

#include "maze/LevelData.h"
#include "maze/Maze.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corridane {

// Four copies of a level on one 201 by 201 board of wall, clockwise from the top left, the exit of each
// opened into a corridor to the entrance of the next; the board's only entrance is in a room of loose boxes
// and Explosives whose door leads to the first copy, and its exit is the last copy's. The room is the same
// for every board: its items come from a fixed seed, with one clear row from the entrance to the door.
class DesignerBoard {
public:
    static constexpr int Copies = 4;
    static constexpr int RoomSize = 31;            // the room's side, its walls included
    static constexpr int Gap = 8;                  // wall between the copies, where the corridors run
    static constexpr std::int16_t Wall = 0;        // the wall tile of the board around the copies
    static constexpr std::uint32_t RoomSeed = 33;  // the room's items

    // The board of copies of level; throws when four copies do not fit.
    explicit DesignerBoard(const LevelData& level) : copied_(level), used_(UsedBox(level))
    {
        board_.Cells.Fill(Wall);
        board_.Header.lgMazeColor = level.Header.lgMazeColor;
        const int width = used_.right - used_.left + 1, height = used_.bottom - used_.top + 1;
        const int firstColumn = RoomSize + 2 + Gap;
        if (firstColumn + 2 * width + Gap >= CellGrid::Size || 1 + 2 * height + Gap >= CellGrid::Size)
            throw std::runtime_error("four copies of the level do not fit on one board");
        const std::array<Cell, Copies> corners{{{firstColumn, 1},
                                                {firstColumn + width + Gap, 1},
                                                {firstColumn + width + Gap, 1 + height + Gap},
                                                {firstColumn, 1 + height + Gap}}};
        for (const Cell& corner : corners) PlaceCopy(corner);
        Cell door = PlaceRoom();
        for (int k = 0; k < Copies; ++k) {
            Carve(door, Opening(copies_[k], entrances_[k]));
            if (k + 1 < Copies) door = Opening(copies_[k], exits_[k]);
        }
        board_.Header.ExitX = static_cast<std::int16_t>(exits_.back().x);
        board_.Header.ExitY = static_cast<std::int16_t>(exits_.back().y);
    }

    const LevelData& Level() const { return board_; }

private:
    struct Cell {
        int x, y;
    };
    struct Box {
        int left, top, right, bottom;  // inclusive
        bool Holds(const Cell& cell) const
        {
            return cell.x >= left && cell.x <= right && cell.y >= top && cell.y <= bottom;
        }
    };

    // The cells of a level that are not floor, with its entrance and exit.
    static Box UsedBox(const LevelData& level)
    {
        Box box{CellGrid::Size, CellGrid::Size, -1, -1};
        const auto take = [&](int x, int y) {
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        };
        for (int x = 0; x < CellGrid::Size; ++x)
            for (int y = 0; y < CellGrid::Size; ++y)
                if (level.Cells.ValueOr(x, y, CellCode::Floor) >= 0) take(x, y);
        take(level.Header.EntranceX, level.Header.EntranceY);
        take(level.Header.ExitX, level.Header.ExitY);
        return box;
    }

    void PlaceCopy(const Cell& corner)
    {
        const int dx = corner.x - used_.left, dy = corner.y - used_.top;
        for (int x = used_.left; x <= used_.right; ++x)
            for (int y = used_.top; y <= used_.bottom; ++y)
                board_.Cells.Set(x + dx, y + dy, copied_.Cells.ValueOr(x, y, CellCode::Floor));
        copies_.push_back({corner.x, corner.y, used_.right + dx, used_.bottom + dy});
        entrances_.push_back({copied_.Header.EntranceX + dx, copied_.Header.EntranceY + dy});
        exits_.push_back({copied_.Header.ExitX + dx, copied_.Header.ExitY + dy});
    }

    // The room, the board's entrance on its left and its door on its right; gives the cell outside the door.
    Cell PlaceRoom()
    {
        room_ = {1, 1, RoomSize, RoomSize};
        const int middle = (room_.top + room_.bottom) / 2;
        std::mt19937 random(RoomSeed);
        std::uniform_int_distribution<int> die(0, 29);  // 1 in 30 an Explosive, 5 in 30 a box
        for (int x = room_.left + 1; x < room_.right; ++x) {
            for (int y = room_.top + 1; y < room_.bottom; ++y) {
                const int roll = die(random);
                board_.Cells.Set(x, y,
                                 y == middle || roll >= 6 ? CellCode::Floor
                                 : roll == 0              ? CellCode::Explosive
                                                          : CellCode::MoveableBox);
            }
        }
        board_.Header.EntranceX = static_cast<std::int16_t>(room_.left + 1);
        board_.Header.EntranceY = static_cast<std::int16_t>(middle);
        board_.Cells.Set(room_.right, middle, CellCode::Floor);
        return {room_.right + 1, middle};
    }

    // Opens a way from cell (an entrance or exit inside box) straight out through box's nearest side; gives
    // the first cell outside.
    Cell Opening(const Box& box, Cell cell)
    {
        const std::array<std::pair<int, Cell>, 4> sides{{{cell.x - box.left, {-1, 0}},
                                                         {box.right - cell.x, {1, 0}},
                                                         {cell.y - box.top, {0, -1}},
                                                         {box.bottom - cell.y, {0, 1}}}};
        const Cell step = std::ranges::min(sides, {}, &std::pair<int, Cell>::first).second;
        for (; box.Holds(cell); cell = {cell.x + step.x, cell.y + step.y})
            board_.Cells.Set(cell.x, cell.y, CellCode::Floor);
        return cell;
    }

    // A shortest corridor of floor between two cells through the wall outside the room and the copies,
    // kept a wall's width away from the corridors before it so that none opens into another.
    void Carve(const Cell& from, const Cell& to)
    {
        std::vector<int> cameFrom(CellGrid::CellCount, -1);
        std::deque<Cell> queue{from};
        cameFrom[Index(from)] = static_cast<int>(Index(from));
        while (!queue.empty() && cameFrom[Index(to)] < 0) {
            const Cell cell = queue.front();
            queue.pop_front();
            for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell next{cell.x + step.x, cell.y + step.y};
                if (!Free(next) || cameFrom[Index(next)] >= 0) continue;
                cameFrom[Index(next)] = static_cast<int>(Index(cell));
                queue.push_back(next);
            }
        }
        if (cameFrom[Index(to)] < 0) throw std::runtime_error("no corridor fits between the copies");
        for (Cell cell = to;; cell = {cameFrom[Index(cell)] / CellGrid::Size, cameFrom[Index(cell)] % CellGrid::Size}) {
            board_.Cells.Set(cell.x, cell.y, CellCode::Floor);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (CellGrid::OnBoard(cell.x + dx, cell.y + dy))
                        nearCorridor_[Index({cell.x + dx, cell.y + dy})] = true;
            if (cell.x == from.x && cell.y == from.y) break;
        }
    }

    bool Free(const Cell& cell) const
    {
        if (cell.x < 1 || cell.y < 1 || cell.x >= CellGrid::Size - 1 || cell.y >= CellGrid::Size - 1) return false;
        return !room_.Holds(cell) && std::ranges::none_of(copies_, [&](const Box& box) { return box.Holds(cell); }) &&
               !nearCorridor_[Index(cell)];
    }

    static std::size_t Index(const Cell& cell) { return static_cast<std::size_t>(cell.x * CellGrid::Size + cell.y); }

    const LevelData& copied_;
    const Box used_;
    LevelData board_;
    Box room_{};
    std::vector<Box> copies_;
    std::vector<Cell> entrances_, exits_;
    std::vector<bool> nearCorridor_ = std::vector<bool>(CellGrid::CellCount, false);
};

}  // namespace corridane
