// The pure decisions of play, shared by the game and the level tool's searches: items, pushes, the fuse, blasts.
#pragma once

#include <cstdint>
#include <optional>

namespace corridane {

// What a cell does when the player presses into it, what a push needs, how a lit bomb's fuse burns and what
// its blast clears. Plain decisions on cell codes and counters: callers change the grid and the state.
class PlayRules {
public:
    // What an item cell is to the rules.
    enum class ItemKind : std::uint8_t { None, Door, Key, Box, Explosive };
    struct Item {
        ItemKind kind = ItemKind::None;
        int colour = -1;  // the key colour (0 blue, 1 red, 2 green, 3 yellow) of a door or a key, else -1
    };

    // The fuse of a bomb just laid, in frames; the blast comes in the frame that takes it to BlastFuse.
    static constexpr std::int16_t FuseAtLaying = 50;
    static constexpr std::int16_t BlastFuse = 1;
    // Frames drawn from laying a bomb to its blast, the blast's own frame included.
    static constexpr int FramesToBlast = FuseAtLaying - BlastFuse;
    // The blast reaches this many cells from the bomb in each direction: a 3 by 3 block.
    static constexpr int BlastReach = 1;

    // The item rule of a cell holding code; None for floor, walls and codes without a rule.
    static Item ItemOf(std::int16_t code);
    // Whether a box moves onto the cell behind it, which holds behind or lies off the board (nothing).
    static bool PushGoes(std::optional<std::int16_t> behind) { return behind && *behind < 0; }
    // Whether a bomb can be laid with bombs carried and the fuse as it stands.
    static bool CanLayBomb(std::int16_t bombs, std::int16_t fuse) { return bombs > 0 && fuse < BlastFuse; }
    // Whether another Explosive can be taken with bombs carried: the count never wraps.
    static bool CanTakeExplosive(std::int16_t bombs);

    // One frame drawn: the fuse after it and whether the bomb goes off in that frame.
    struct Burn {
        std::int16_t fuse;
        bool goesOff;
    };
    static Burn BurnFuse(std::int16_t fuse);
    // Whether a blast turns a cell holding code into floor: only a Moveable Box.
    static bool BlastClears(std::int16_t code);
};

}  // namespace corridane
