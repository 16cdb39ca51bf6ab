// The rules engine of play: what one key press or one tick of the bomb timer changes, shared by the game and the
// searches.
#pragma once

#include "maze/CellGrid.h"
#include "maze/Maze.h"
#include "rules/PlayPosition.h"
#include "rules/PlayRules.h"
#include "rules/ShortList.h"

#include <array>
#include <cstdint>
#include <optional>

namespace corridane {

// What reaches the rules: a key of play or a tick of the bomb timer.
enum class PlayInput : std::uint8_t { Up, Down, Left, Right, Space, Tick, OtherKey };

// The sounds play asks for, by what happened.
enum class PlaySound : std::uint8_t { Door, Key, Retrieve, Action, Bomb };

// A change of the heads-up display, in the order the rules make them.
enum class HudChange : std::uint8_t {
    ShowKey,  // the key indicator of colour
    HideKey,
    ShowBombCounter,  // the bomb icon and the counter panel
    CounterText,      // the counter now reads numBombs followed by "x"
    TimerOn,          // the bomb timer starts ticking
    TimerOff,
};
struct HudEvent {
    HudChange change;
    std::int8_t colour = -1;  // for ShowKey and HideKey
};

struct CellWrite {
    int x;
    int y;
    std::int16_t code;
};
struct CellAt {
    int x;
    int y;
};

// What a press did, for callers that tell them apart (the searches count mechanics by it).
enum class PressAction : std::uint8_t {
    Nothing,  // Space that lays nothing, another key, or a tick while the timer is off
    Turned,   // the target, or the cell a box would go to, lies off the board: only the facing changes
    Refused,  // an Explosive that the bomb count cannot take: its sound plays and the press ends there
    Walked,
    Bumped,  // a wall, a code without a rule or a box that does not move: the player stays
    Locked,  // a door whose key is not held
    Opened,  // a door opened with its key
    Taken,   // a key or an Explosive taken
    Pushed,
    Laid,
    Ticked,
};

// One press or tick before the frame it may draw.
struct PressOutcome {
    PlayPosition after;
    PressAction action = PressAction::Nothing;
    ShortList<CellWrite, 2> cells;  // grid writes, in order
    ShortList<CellAt, 9> revealed;  // fog cells that become revealed (all on the board)
    ShortList<PlaySound, 1> sounds;
    ShortList<HudEvent, 3> hud;
    bool recentres = false;   // the view is centred on the player before the frame
    bool drawsFrame = false;  // a frame follows, which burns a lit bomb's fuse
    bool exitTest = false;    // standing on the exit then wins
};

// One press or tick with its frame and, when that frame sets off the lit bomb, the blast.
struct StepOutcome {
    PlayPosition after;
    PressAction action = PressAction::Nothing;
    ShortList<CellWrite, 11> cells;  // the press's writes, then the blast's
    ShortList<CellAt, 9> revealed;
    ShortList<PlaySound, 2> sounds;
    ShortList<HudEvent, 4> hud;
    bool recentres = false;
    bool drawsFrame = false;
    bool blasted = false;
    int cleared = 0;  // boxes the blast cleared
    bool exitTest = false;
};

// The rules of play as pure functions of a board and a position. Board is any type with
// `std::optional<std::int16_t> At(int x, int y) const` that gives nothing off the board. The game applies a
// press through its step history, view and sounds, and draws the frame itself, whose fuse step is BurnFuse
// and whose blast is BlastWrites; the searches take the whole Step and apply it to their own world.
class PlayStep {
public:
    // The wave file of a sound, as the game reads it from its folder.
    static const char* WaveFile(PlaySound sound);

    // What the key or tick does up to its frame: the arrows turn and then walk, bump, open, take or push;
    // Space lays a bomb; a tick toggles the blink. Keys other than the arrows and Space only reach the exit
    // test.
    template <class Board>
    static PressOutcome Press(const Board& board, const PlayPosition& before, PlayInput input)
    {
        PressOutcome out;
        out.after = before;
        PressInto(board, input, out);
        return out;
    }

    // What pressing into a cell holding an item's code does to the position: an Explosive, a door or a key
    // is taken or opened when it can be (Taken, Opened), a door whose key is not held is Locked, an
    // Explosive that the count cannot take is Refused. Nothing for a box or a code without a rule.
    static PressOutcome UseItem(const PlayPosition& before, std::int16_t code);

    // The cells a blast on (x, y) clears: every Moveable Box of the 3 by 3 block that lies on the board,
    // columns outer and rows inner.
    template <class Board>
    static ShortList<CellWrite, 9> BlastWrites(const Board& board, int x, int y)
    {
        ShortList<CellWrite, 9> writes;
        constexpr int reach = PlayRules::BlastReach;
        for (int i = x - reach; i <= x + reach; ++i)
            for (int j = y - reach; j <= y + reach; ++j)
                if (const auto code = board.At(i, j); code && PlayRules::BlastClears(*code))
                    writes.push_back({i, j, CellCode::Floor});
        return writes;
    }

    // The whole press or tick as the game plays it: the press, then its frame's fuse step, and when that
    // frame sets the bomb off, the blast with the first frame of its animation, which burns the last unit.
    template <class Board>
    static StepOutcome Step(const Board& board, const PlayPosition& before, PlayInput input)
    {
        StepOutcome out;
        out.after = before;
        PressInto(board, input, out);
        if (out.drawsFrame) BurnInFrame(WithWrites<Board>{board, out.cells}, out);
        return out;
    }

private:
    struct ArrowKey {
        std::int16_t facing;
        int dx;
        int dy;
    };
    static constexpr ArrowKey ArrowOf(PlayInput input)
    {
        switch (input) {
        case PlayInput::Up: return {Facing::Up, 0, -1};
        case PlayInput::Down: return {Facing::Down, 0, 1};
        case PlayInput::Left: return {Facing::Left, -1, 0};
        default: return {Facing::Right, 1, 0};
        }
    }

    // A press into out, a PressOutcome or a StepOutcome whose position is the one before the press.
    template <class Board, class Outcome>
    static void PressInto(const Board& board, PlayInput input, Outcome& out)
    {
        switch (input) {
        case PlayInput::Tick: Tick(out); break;
        case PlayInput::Space: LayBomb(out); break;
        case PlayInput::OtherKey: out.exitTest = true; break;
        default: Arrow(board, input, out); break;
        }
    }

    // The board as it reads once the writes listed so far are made.
    template <class Board>
    struct WithWrites {
        const Board& board;
        const ShortList<CellWrite, 11>& writes;
        std::optional<std::int16_t> At(int x, int y) const
        {
            for (std::size_t i = writes.size(); i-- > 0;)
                if (writes[i].x == x && writes[i].y == y) return writes[i].code;
            return board.At(x, y);
        }
    };

    template <class Outcome>
    static void Tick(Outcome& out)
    {
        if (!out.after.timerOn) return;
        out.after.bombBlink = out.after.bombBlink == 0 ? 1 : 0;
        out.action = PressAction::Ticked;
        out.drawsFrame = true;
    }

    template <class Outcome>
    static void LayBomb(Outcome& out)
    {
        PlayPosition& position = out.after;
        out.exitTest = true;
        if (!PlayRules::CanLayBomb(position.numBombs, position.bombFuse)) return;
        --position.numBombs;
        out.hud.push_back({HudChange::CounterText});
        position.bombX = position.PlayerX;
        position.bombY = position.PlayerY;
        position.bombFuse = PlayRules::FuseAtLaying;
        position.bombBlink = 0;
        position.timerOn = true;
        out.hud.push_back({HudChange::TimerOn});
        out.action = PressAction::Laid;
    }

    // An Explosive, a door or a key: false when the press ends without using the cell up.
    template <class Outcome>
    static bool UseItemOf(const PlayRules::Item& item, Outcome& out)
    {
        PlayPosition& position = out.after;
        const auto colour = static_cast<std::int8_t>(item.colour);
        switch (item.kind) {
        case PlayRules::ItemKind::Explosive:
            out.sounds.push_back(PlaySound::Retrieve);
            if (!PlayRules::CanTakeExplosive(position.numBombs)) {
                out.action = PressAction::Refused;
                return false;
            }
            ++position.numBombs;
            out.hud.push_back({HudChange::ShowBombCounter});
            out.hud.push_back({HudChange::CounterText});
            out.action = PressAction::Taken;
            break;
        case PlayRules::ItemKind::Door:
            if (position.HasKey[static_cast<std::size_t>(item.colour)] != True16) {
                out.action = PressAction::Locked;
                out.drawsFrame = true;
                return false;
            }
            out.sounds.push_back(PlaySound::Door);
            position.HasKey[static_cast<std::size_t>(item.colour)] = False16;
            out.hud.push_back({HudChange::HideKey, colour});
            out.action = PressAction::Opened;
            break;
        default:  // a key
            out.sounds.push_back(PlaySound::Key);
            out.hud.push_back({HudChange::ShowKey, colour});
            position.HasKey[static_cast<std::size_t>(item.colour)] = True16;
            out.action = PressAction::Taken;
            break;
        }
        out.drawsFrame = true;
        return true;
    }

    template <class Outcome>
    static void RevealAround(int x, int y, Outcome& out)
    {
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 1; j <= y + 1; ++j)
                if (CellGrid::OnBoard(i, j)) out.revealed.push_back({i, j});
    }

    template <class Board, class Outcome>
    static void Arrow(const Board& board, PlayInput input, Outcome& out)
    {
        PlayPosition& position = out.after;
        const ArrowKey arrow = ArrowOf(input);
        position.intFacing = arrow.facing;
        const int targetX = position.PlayerX + arrow.dx;
        const int targetY = position.PlayerY + arrow.dy;
        const std::optional<std::int16_t> code = board.At(targetX, targetY);
        out.action = PressAction::Turned;
        if (!code) return;
        const PlayRules::Item item = PlayRules::ItemOf(*code);
        if (item.kind == PlayRules::ItemKind::Box) {
            const int behindX = targetX + arrow.dx;
            const int behindY = targetY + arrow.dy;
            const std::optional<std::int16_t> behind = board.At(behindX, behindY);
            if (!behind) return;
            if (PlayRules::PushGoes(behind)) {
                out.action = PressAction::Pushed;
                out.sounds.push_back(PlaySound::Action);
                out.cells.push_back({targetX, targetY, CellCode::Floor});
                out.cells.push_back({behindX, behindY, CellCode::MoveableBox});
                out.revealed.push_back({behindX, behindY});
                out.drawsFrame = true;
                return;
            }
        } else if (item.kind != PlayRules::ItemKind::None) {
            if (UseItemOf(item, out)) out.cells.push_back({targetX, targetY, CellCode::Floor});
            return;
        }
        if (*code < 0) {
            position.PlayerX = static_cast<std::int16_t>(targetX);
            position.PlayerY = static_cast<std::int16_t>(targetY);
            RevealAround(targetX, targetY, out);
            out.action = PressAction::Walked;
        } else {
            out.action = PressAction::Bumped;
        }
        out.recentres = true;
        out.drawsFrame = true;
        out.exitTest = true;
    }

    template <class Board>
    static void BurnInFrame(const Board& board, StepOutcome& out)
    {
        PlayPosition& position = out.after;
        const PlayRules::Burn burn = PlayRules::BurnFuse(position.bombFuse);
        position.bombFuse = burn.fuse;
        if (!burn.goesOff) return;
        for (const CellWrite& write : BlastWrites(board, position.bombX, position.bombY)) {
            out.cells.push_back(write);
            ++out.cleared;
        }
        out.sounds.push_back(PlaySound::Bomb);
        position.bombFuse = PlayRules::BurnFuse(position.bombFuse).fuse;
        out.hud.push_back({HudChange::TimerOff});
        position.timerOn = false;
        out.blasted = true;
    }
};

}  // namespace corridane
