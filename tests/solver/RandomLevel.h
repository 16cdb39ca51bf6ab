// Small seeded random levels for tests that compare two ways of playing or searching the same rules.
#pragma once

#include "maze/LevelData.h"

#include "maze/Maze.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace corridane {

// What a random level holds besides floor, in parts of a hundred of its inner cells.
struct LevelMix {
    int walls = 12;
    int boxes = 10;
    int explosives = 6;
    int keys = 3;   // of each colour
    int doors = 3;  // of each colour
};

// A walled room of width by height inner cells at board cell (left, top), with the mix scattered at random
// and the entrance and the exit on two different floor cells. The same seed gives the same level.
inline LevelData RandomLevel(std::uint32_t seed, int width, int height, const LevelMix& mix, int left = 60,
                             int top = 70)
{
    std::mt19937 random(seed);
    LevelData level;
    for (int x = left - 1; x <= left + width; ++x)
        for (int y = top - 1; y <= top + height; ++y) level.Cells.Set(x, y, 0);
    std::vector<std::pair<int, int>> floor;
    std::uniform_int_distribution<int> percent(0, 99);
    for (int x = left; x < left + width; ++x) {
        for (int y = top; y < top + height; ++y) {
            int roll = percent(random);
            std::int16_t code = CellCode::Floor;
            const auto take = [&](int share, std::int16_t item) {
                if (code == CellCode::Floor && roll < share) code = item;
                roll -= share;
            };
            take(mix.walls, 0);
            take(mix.boxes, CellCode::MoveableBox);
            take(mix.explosives, CellCode::Explosive);
            for (int colour = 0; colour < 4; ++colour) {
                take(mix.keys, static_cast<std::int16_t>(CellCode::BlueKey + 2000 * colour));
                take(mix.doors, static_cast<std::int16_t>(CellCode::BlueDoor + 2000 * colour));
            }
            level.Cells.Set(x, y, code);
            if (code == CellCode::Floor) floor.emplace_back(x, y);
        }
    }
    if (floor.size() < 2) floor = {{left, top}, {left + width - 1, top + height - 1}};
    std::shuffle(floor.begin(), floor.end(), random);
    for (const auto& [x, y] : {floor[0], floor[1]}) level.Cells.Set(x, y, CellCode::Floor);
    level.Header.EntranceX = static_cast<std::int16_t>(floor[0].first);
    level.Header.EntranceY = static_cast<std::int16_t>(floor[0].second);
    level.Header.ExitX = static_cast<std::int16_t>(floor[1].first);
    level.Header.ExitY = static_cast<std::int16_t>(floor[1].second);
    return level;
}

}  // namespace corridane
