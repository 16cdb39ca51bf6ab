// A quick proof that a state of play can no longer win: the exit is walled off for good.
#pragma once

#include "solver/LevelRules.h"

#include <array>
#include <cstddef>
#include <vector>

namespace corridane {

// Looks at a state as if every door whose colour still has a key could be opened, every key and Explosive
// taken and every box moved or blasted, except what can never change again: wall tiles and other blocking
// codes, doors of a colour with no key left (held or lying on the board), and, when no bomb is left (carried,
// burning or lying on the board), boxes frozen against such blocks, or against each other, on both axes. When even that
// lets the player reach no exit, no key string wins from the state. The converse does not hold: a state it passes may
// still be lost.
class SealedExit {
public:
    // rules must outlive this object.
    explicit SealedExit(const LevelRules& rules);

    // Whether state can be proved lost this way.
    bool IsSealed(const PlayState& state);

    // Board cells looked at so far, for the searches' bounds.
    std::size_t CellsLookedAt() const { return cellsLookedAt_; }

private:
    bool Passable(int cell);
    bool FrozenBox(int cell, int depth);
    bool Fixed(int cell, int depth);

    const LevelRules& rules_;
    std::array<std::vector<int>, 4> keyCells_;  // the level's key cells of each colour
    std::vector<int> explosiveCells_;
    // What the state being judged leaves.
    WorldView world_;
    std::array<bool, 4> keyLeft_{};
    bool bombLeft_ = false;
    std::vector<std::uint32_t> seen_;
    std::uint32_t stamp_ = 0;
    std::vector<int> frontier_;
    std::vector<int> held_;  // boxes taken as fixed while a neighbour is judged
    std::size_t cellsLookedAt_ = 0;
};

}  // namespace corridane
