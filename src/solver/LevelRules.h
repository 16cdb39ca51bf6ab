// The rules of play as the level tool's searches see them: every key press and timer tick, as the game plays it.
#pragma once

#include "maze/LevelData.h"
#include "solver/FlatTable.h"
#include "solver/Mechanics.h"

#include "rules/PlayRules.h"
#include "rules/PlayStep.h"
#include "rules/RunLetters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

// What is carried and which cells differ from the level as loaded, as the rules keep it: a view into their
// pool of worlds, valid until the next world is added. A changed cell holds floor or a box: that is all play
// can write. Changes are sorted by cell index, each entry index * 2 + (1 for a box).
struct WorldView {
    std::uint8_t Keys = 0;    // bit c: a key of colour c (blue, red, green, yellow) is held
    std::uint16_t Bombs = 0;  // bombs carried
    std::span<const std::uint32_t> Changes;
};

// A world being made, to be added to the rules' pool.
struct LevelWorld {
    std::uint8_t Keys = 0;
    std::uint16_t Bombs = 0;
    std::vector<std::uint32_t> Changes;

    operator WorldView() const { return {Keys, Bombs, Changes}; }
};

// A state of play: a world (by its number in the rules' table), the player's cell and the lit bomb.
struct PlayState {
    std::uint32_t World = 0;
    std::uint16_t Cell = 0;
    std::uint16_t BombCell = 0;  // the lit bomb's cell while Fuse is above 0
    std::uint8_t Fuse = 0;       // the game's bombFuse: 0 when no bomb is lit, else frames left plus one
};

// One key that changes the state of play.
struct PlayMove {
    PlayState To;
    char Key;                      // U D L R an arrow, B Space, T a tick of the bomb timer
    std::optional<Mechanic> Uses;  // a door opened, a box pushed or a bomb laid
    bool Wins;                     // the key walks onto the exit
    int Presses = 1;               // how many times Key is pressed: a run of ticks counts each
};

// The game's rules on one level, as the rules engine PlayStep plays them, over the searches' own compact
// worlds. A cell is the index x * Size + y. An arrow walks onto floor, takes a key or an Explosive, opens a
// door with its key or pushes a box one cell onto floor; the player stays put unless it walked. Every arrow
// that does any of this draws a frame, and so does a tick while a bomb burns; every frame burns the fuse one
// unit, and the frame that takes it to 1 blasts the boxes of the 3 by 3 block around the bomb. Space lays a
// bomb and draws nothing. Keys that change nothing (a bump, a locked door, Space while a bomb burns or none
// is carried, a tick with no bomb) are never offered, since a tick does all a bump does. The rules also keep
// the table of worlds met.
class LevelRules {
public:
    static constexpr int Size = CellGrid::Size;
    static constexpr char SpaceKey = RunLetters::Space;
    static constexpr char TickKey = RunLetters::Tick;

    struct Direction {
        char key;
        int dx, dy;
    };
    static constexpr std::array<Direction, 4> Directions{
        {{RunLetters::Up, 0, -1}, {RunLetters::Down, 0, 1}, {RunLetters::Left, -1, 0}, {RunLetters::Right, 1, 0}}};

    static constexpr int IndexOf(int x, int y) { return x * Size + y; }
    // The cell one step from cell in direction, or -1 off the board.
    static constexpr int Neighbour(int cell, const Direction& direction)
    {
        const int x = cell / Size + direction.dx, y = cell % Size + direction.dy;
        return CellGrid::OnBoard(x, y) ? IndexOf(x, y) : -1;
    }

    // Which bombs are offered.
    enum class Bombs {
        Any,     // every bomb play allows
        Useful,  // only bombs whose blast clears a box, and ticks only as one run up to the blast. A
                 // shortest solution needs no other: leaving out a bomb that clears nothing changes
                 // nothing else, and a tick changes nothing but the fuse, so the ticks before a blast can
                 // all come last, right before it, without changing what any key does
    };

    // The rules of level, with the forbidden mechanics never used: no door opens, no box moves, no bomb
    // is laid.
    explicit LevelRules(const LevelData& level, Mechanics forbidden = {}, Bombs bombs = Bombs::Any);

    // The entrance and exit cells, -1 when off the board.
    int Entrance() const { return entrance_; }
    int Exit() const { return exit_; }
    // The state as the level starts, with the player on the entrance (which must be on the board).
    PlayState Start();

    std::int16_t CodeAt(const WorldView& world, int cell) const;
    // A cell that play can never turn into floor: a wall tile or any other code without an item rule.
    bool IsPermanentBlock(int cell) const;

    // Every key that changes state, in the order U D L R, B, T, with the state it leads to, into moves (which
    // is emptied first). With spareLitBomb, the bomb already burning is played out even where only useful
    // bombs are offered and it can clear nothing: a state reached by a player's own keys may hold one.
    void Moves(const PlayState& state, std::vector<PlayMove>& moves, bool spareLitBomb = false);
    std::vector<PlayMove> Moves(const PlayState& state);

    // The move of key (the input's letter) in state, when it changes something the searches count and the
    // bombs offered allow; with spareLitBomb as for Moves.
    std::optional<PlayMove> Offered(const PlayState& state, PlayInput input, char key, bool spareLitBomb = false);

    // The state after pressing keys from the start, exactly as the game plays them (a bump or a locked door
    // draws a frame too); nothing when a key wins or is none of U D L R B T.
    std::optional<PlayState> After(std::string_view keys);

    // The state after the engine's outcome of a key in state.
    PlayState StateAfter(const PlayState& state, const StepOutcome& outcome);
    // The whole outcome of one key in state, exactly as the game plays it.
    StepOutcome Outcome(const PlayState& state, PlayInput input) const;

    // A number that tells states apart; nothing when the table of worlds has grown beyond what it holds.
    static std::optional<std::uint64_t> KeyOf(const PlayState& state);

    // The number of world, adding it to the table when it is new.
    std::uint32_t Intern(const LevelWorld& world);
    WorldView WorldAt(std::uint32_t id) const;
    std::size_t WorldCount() const { return starts_.size() - 1; }
    // Bytes taken by the table of worlds.
    std::size_t MemoryUsed() const;
    // The bytes that growing the table of worlds would soon allocate beside what it holds, when it is nearly
    // full: a growth doubles it.
    std::size_t GrowthBytes() const;

private:
    void SetCode(LevelWorld& world, int cell, std::int16_t code) const;
    // The rules engine's view of a state.
    PlayPosition PositionOf(const PlayState& state) const;
    // Offered, with position the rules engine's view of state.
    std::optional<PlayMove> Offered(const PlayState& state, const PlayPosition& position, PlayInput input, char key,
                                    bool spareLitBomb);
    // Whether a bomb on bombCell can clear a box with the player on playerCell and framesLeft frames to be
    // drawn up to its blast: one lies in its block, or the player can push one there in time.
    bool BombCanClear(std::uint32_t world, int bombCell, int playerCell, int framesLeft);
    // The world after a blast on bombCell in world, made once for each pair and then looked up.
    std::uint32_t Blasted(std::uint32_t world, int bombCell);
    void MarkCellsNearLoadedBoxes();

    Mechanics forbidden_;
    Bombs bombs_;
    std::vector<std::int16_t> base_;
    std::vector<int> loadedBoxes_;
    std::vector<bool> nearLoadedBox_;  // cells where a bomb could clear a box of the level as loaded
    int entrance_ = -1, exit_ = -1;
    CellAt exitAt_{-1, -1};  // the exit's column and row as the level states them
    // For each world and bomb cell met: whether a box lies in the blast's block, else the boxes outside it
    // with the pushes each needs to come in, which BombCanClear then measures against the player's walk.
    struct BoxInReach {
        std::int16_t x;
        std::int16_t y;
        std::int16_t pushes;
        std::int32_t reach;  // the box's entry in reaches_, or -1 when it is measured by the plain distance
    };
    struct BoxesAroundBomb {
        bool inBlock = false;
        std::vector<BoxInReach> outside;
    };
    const BoxesAroundBomb& BoxesAround(std::uint32_t world, int bombCell);
    // How a box on one cell can come up to a bomb, where only permanent blocks stand in the way, within the
    // frames of a bomb's burn: the fewest pushes that bring it to each cell (a push needs the cell behind the
    // box and the one before it free of permanent blocks), and the fewest steps from each cell to a cell the
    // box can be pushed from. Far beyond a burn's frames.
    struct BoxReach {
        std::vector<std::uint8_t> pushes;
        std::vector<std::uint8_t> walk;
    };
    static constexpr std::uint8_t FarReach = 255;
    // The entry of reaches_ for a box on cell, measured the first time; -1 once their budget is spent.
    std::int32_t ReachOf(int box);
    BoxReach MeasureReach(int box) const;
    bool PushFree(int cell) const;
    FlatTable reachIds_;
    std::vector<BoxReach> reaches_;
    FlatTable boxesAroundIds_;
    std::uint64_t lastAroundKey_ = ~std::uint64_t{0};
    std::uint32_t lastAroundIndex_ = 0;
    std::vector<BoxesAroundBomb> boxesAround_;
    std::size_t outsideBytes_ = 0;  // taken by the lists of boxes outside the blocks
    FlatTable blasted_;
    std::vector<bool> touched_;  // cells some world met so far has changed: any other reads as loaded
    // The worlds met, one after another in one pool: a word of keys and bombs, then the changes. World i
    // lies from starts_[i] up to starts_[i + 1].
    std::vector<std::uint32_t> pool_;
    std::vector<std::size_t> starts_{0};
    // An open-addressed table of the worlds by their content: a world's number plus one, 0 for none.
    std::vector<std::uint32_t> worldSlots_;
    std::size_t FindSlot(const LevelWorld& world, std::size_t hash) const;
    void GrowWorldSlots();
};

}  // namespace corridane
