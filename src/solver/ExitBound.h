// A lower bound on the keys a state of play still needs to reach the exit, for the solver's A* search.
#pragma once

#include "solver/LevelRules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corridane {

// The length of a shortest way to the exit in a looser game where boxes, Explosives and bombs are gone, a key
// taken from beside it (one key press, as in play) opens every door of its colour for good, and an open door
// is walked through: no key string of the real game from a state is shorter, and no key of the real game
// lowers the bound by more than it costs. The keys still lying on the board and the doors still
// closed are those of the state's world; the keys held are its own. So a door whose key lies far away costs
// the detour to that key, and a door of a colour with no key left is a wall. The distances are measured
// once for each set of keys left and doors closed met, within a memory budget; past it the bound falls back
// to the walking distance with every door open.
class ExitBound {
public:
    static constexpr std::uint32_t Unreachable = std::numeric_limits<std::uint32_t>::max();

    // The bound on the level of rules, whose worlds it reads as the search meets them.
    explicit ExitBound(const LevelRules& rules);
    // The bound on the level of rules, sharing the distances already measured by (and still to be measured
    // for) sharing, a bound on the same level whatever its rules forbid: the distances depend on the level
    // alone, so a search made within another measures each table once.
    ExitBound(const LevelRules& rules, const ExitBound& sharing);

    // The keys state needs at least before it wins; Unreachable when it can never reach the exit.
    std::uint32_t Of(const PlayState& state);

    std::size_t MemoryUsed() const;

private:
    static constexpr std::uint16_t Far = std::numeric_limits<std::uint16_t>::max();
    static constexpr std::uint32_t NoTable = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t Plain = NoTable - 1;  // the walking distance with every door open
    static constexpr std::size_t TableBudget = std::size_t{8} << 20;

    // The distances for one set of keys left and doors closed: one layer of cells for each set of the
    // colours whose doors are closed that the player may hold.
    struct Table {
        std::uint8_t colours = 0;  // bit c: a door of colour c is closed
        std::vector<std::uint16_t> distances;
    };

    // What the bound knows of the level itself, shared by the bounds of searches on it.
    struct Measured {
        std::vector<std::uint32_t> dense;                // each cell's number among the open cells, or NoTable
        std::vector<int> cells;                          // the open cells by number
        std::vector<std::array<std::uint32_t, 4>> next;  // by open cell, its open neighbours' numbers or NoTable
        std::vector<int> itemOf;                         // each cell's number among the level's keys and doors, or -1
        std::vector<int> items;                          // the cells of the level's keys and doors
        std::vector<std::uint16_t> plain;                // by open cell
        std::unordered_map<std::string, std::uint32_t> tableIds;  // by the keys and doors still present
        std::vector<Table> tables;
        std::size_t tableBytes = 0;
    };

    std::uint32_t TableOf(std::uint32_t world);
    Table Measure(const std::vector<bool>& present) const;
    // The layer of the held colours keys among colours.
    static std::size_t LayerOf(std::uint8_t keys, std::uint8_t colours);

    const LevelRules& rules_;
    int exit_;
    std::shared_ptr<Measured> measured_;
    std::vector<std::uint32_t> worldTables_;  // by world number of rules_, NoTable until met
};

}  // namespace corridane
