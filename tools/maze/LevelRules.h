// The rules of play as the level tool's searches see them: what one key press or one bomb does to a level.
#pragma once

#include "LevelData.h"
#include "Mechanics.h"

#include "game/fGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corridane {

// What is carried and which cells differ from the level as loaded. A changed cell holds floor or a box:
// that is all play can write. Changes are sorted by cell index, each entry index * 2 + (1 for a box).
struct LevelWorld {
    std::uint8_t Keys = 0;     // bit c: a key of colour c (blue, red, green, yellow) is held
    std::uint16_t Bombs = 0;   // bombs carried
    std::vector<std::uint32_t> Changes;
};

// A state of play is a world and the player's cell. A cell is the index x * Size + y. Moves follow the
// game: an arrow walks onto floor, takes a key or an Explosive, opens a door with its key or pushes a box
// one cell onto floor, and the player stays put unless it walked; a bomb is laid with Space and burns out
// in FuseTicks ticks of the bomb timer, clearing the boxes of the 3 by 3 block around it, before the next
// key. Stepping onto the exit wins. The rules also keep the table of worlds met, each under a number.
class LevelRules {
public:
    static constexpr int Size = CellGrid::Size;
    // Ticks of the bomb timer from laying a bomb to its blast: the fuse goes off in the frame that takes
    // it from 2 to 1, the 49th frame after laying.
    static constexpr int FuseTicks = fGame::BombFuseFrames - 1;
    static constexpr char SpaceKey = 'B';
    static constexpr char TickKey = 'T';

    struct Direction {
        char key;
        int dx, dy;
    };
    static constexpr std::array<Direction, 4> Directions{{{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0}}};

    static constexpr int IndexOf(int x, int y) { return x * Size + y; }
    // The cell one step from cell in direction, or -1 off the board.
    static constexpr int Neighbour(int cell, const Direction& direction)
    {
        const int x = cell / Size + direction.dx, y = cell % Size + direction.dy;
        return CellGrid::OnBoard(x, y) ? IndexOf(x, y) : -1;
    }
    // The keys that lay a bomb and let it go off: Space and FuseTicks ticks.
    static std::string BombKeys();
    // The mechanic that pressing into a cell holding code uses, if any: a door its key, a box a push.
    static std::optional<Mechanic> MechanicOf(std::int16_t code);

    // The rules of level, with the forbidden mechanics never used: no door opens, no box moves, no bomb
    // is laid.
    explicit LevelRules(const LevelData& level, Mechanics forbidden = {});

    // The entrance and exit cells, -1 when off the board.
    int Entrance() const { return entrance_; }
    int Exit() const { return exit_; }

    std::int16_t CodeAt(const LevelWorld& world, int cell) const;
    bool IsWalkable(const LevelWorld& world, int cell) const { return CodeAt(world, cell) < 0; }
    // A cell that play can never turn into floor: a wall tile or any other code without an item rule.
    bool IsPermanentBlock(int cell) const;

    // The world after pressing an arrow from cell towards direction, when the press changes the world; nothing
    // when it walks, is blocked or uses a forbidden mechanic.
    std::optional<LevelWorld> Press(const LevelWorld& world, int cell, const Direction& direction) const;
    // The world after laying a bomb on cell and letting it go off. Nothing when no bomb is carried, bombs
    // are forbidden, or the blast would clear no box and wasteAllowed is false.
    std::optional<LevelWorld> LayBomb(const LevelWorld& world, int cell, bool wasteAllowed) const;

    // The number of world, adding it to the table when it is new.
    std::uint32_t Intern(LevelWorld world);
    const LevelWorld& WorldAt(std::uint32_t id) const { return worlds_[id]; }
    std::size_t WorldCount() const { return worlds_.size(); }

private:
    void SetCode(LevelWorld& world, int cell, std::int16_t code) const;

    Mechanics forbidden_;
    std::vector<std::int16_t> base_;
    int entrance_ = -1, exit_ = -1;
    std::vector<LevelWorld> worlds_;
    std::unordered_map<std::string, std::uint32_t> worldIds_;
};

}  // namespace corridane
