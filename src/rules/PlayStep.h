// The rules engine of play: what one key press or one tick of the bomb timer changes, shared by the game and the
// searches.
#pragma once

#include "maze/CellGrid.h"
#include "maze/Maze.h"
#include "rules/PlayInput.h"
#include "rules/PlayPosition.h"
#include "rules/PlayRules.h"
#include "rules/ShortList.h"

#include <array>
#include <cstdint>
#include <optional>

namespace corridane {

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

// What the frame that a press, a tick or a frame input draws does to a lit bomb.
struct FrameOutcome {
    bool burns = false;               // the fuse burns a unit in it (the bomb is drawn in its blink first)
    bool blasted = false;             // that unit set the bomb off: the blast follows inside the frame
    ShortList<CellWrite, 9> cleared;  // the blast's writes: the boxes of its block become floor
    ShortList<PlaySound, 1> sounds;   // the blast's sound, started as its animation begins
    ShortList<HudEvent, 1> hud;       // the timer switched off once the animation has ended
    // The fuse once the frame has burnt it: the blast's unit while its animation begins, whose first frame
    // burns the last unit (the step's after.bombFuse).
    std::int16_t fuse = 0;
};

// One press, tick or frame input, composed whole: the press, its frame's fuse and blast, and the exit test.
struct StepOutcome {
    PressOutcome press;  // up to the frame; press.after is the position then
    FrameOutcome frame;  // when press.drawsFrame
    PlayPosition after;  // once the whole step is over
    bool wins = false;   // the exit test after the step finds the player on the exit
};

// The rules of play as pure functions of a board and a position. Board is any type with
// `std::optional<std::int16_t> At(int x, int y) const` that gives nothing off the board. Step is the one
// composition of a press, a tick or a frame: the game applies its outcome through its step history, view
// and sounds and animates it; the searches apply it to their own worlds.
class PlayStep {
public:
    // The wave file of a sound, as the game reads it from its folder.
    static const char* WaveFile(PlaySound sound);

    // The whole step: what the key, tick or frame input does up to its frame (the arrows turn and then
    // walk, bump, open, take or push; Space lays a bomb; a tick toggles the blink; keys other than the
    // arrows and Space only reach the exit test), then the frame's fuse step, and when that frame sets the
    // bomb off, the blast with the first frame of its animation, which burns the last unit; last, whether
    // the exit test finds the player on exit.
    template <class Board>
    static StepOutcome Step(const Board& board, const PlayPosition& before, PlayInput input, CellAt exit)
    {
        StepOutcome out;
        out.press.after = before;
        PressInto(board, input, out.press);
        out.after = out.press.after;
        if (out.press.drawsFrame) BurnInFrame(WithWrites<Board>{board, out.press.cells}, out);
        out.wins = out.press.exitTest && out.after.PlayerX == exit.x && out.after.PlayerY == exit.y;
        return out;
    }

    // The item rule, CheckItem: what pressing into a cell holding an item's code does to the position. An
    // Explosive, a door or a key is taken or opened when it can be (Taken, Opened), a door whose key is not
    // held is Locked, an Explosive that the count cannot take is Refused. Nothing for a box (which a press
    // tries to push) or a code without a rule (which it walks onto or bumps).
    static PressOutcome CheckItem(const PlayPosition& before, std::int16_t code);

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

    // A press into out, whose position is the one before the press.
    template <class Board>
    static void PressInto(const Board& board, PlayInput input, PressOutcome& out)
    {
        switch (input) {
        case PlayInput::Tick: Tick(out); break;
        case PlayInput::Frame: out.drawsFrame = true; break;
        case PlayInput::Space: LayBomb(out); break;
        case PlayInput::OtherKey: out.exitTest = true; break;
        default: Arrow(board, input, out); break;
        }
    }

    // The board as it reads once the writes listed so far are made.
    template <class Board>
    struct WithWrites {
        const Board& board;
        const ShortList<CellWrite, 2>& writes;
        std::optional<std::int16_t> At(int x, int y) const
        {
            for (std::size_t i = writes.size(); i-- > 0;)
                if (writes[i].x == x && writes[i].y == y) return writes[i].code;
            return board.At(x, y);
        }
    };

    static void Tick(PressOutcome& out)
    {
        if (!out.after.timerOn) return;
        out.after.bombBlink = out.after.bombBlink == 0 ? 1 : 0;
        out.action = PressAction::Ticked;
        out.drawsFrame = true;
    }

    static void LayBomb(PressOutcome& out)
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
    static bool CheckItemInto(const PlayRules::Item& item, PressOutcome& out)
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

    static void RevealAround(int x, int y, PressOutcome& out)
    {
        for (int i = x - 1; i <= x + 1; ++i)
            for (int j = y - 1; j <= y + 1; ++j)
                if (CellGrid::OnBoard(i, j)) out.revealed.push_back({i, j});
    }

    template <class Board>
    static void Arrow(const Board& board, PlayInput input, PressOutcome& out)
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
            if (CheckItemInto(item, out)) out.cells.push_back({targetX, targetY, CellCode::Floor});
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
        FrameOutcome& frame = out.frame;
        frame.burns = position.bombFuse > 0;
        const PlayRules::Burn burn = PlayRules::BurnFuse(position.bombFuse);
        position.bombFuse = frame.fuse = burn.fuse;
        if (!burn.goesOff) return;
        frame.blasted = true;
        frame.cleared = BlastWrites(board, position.bombX, position.bombY);
        frame.sounds.push_back(PlaySound::Bomb);
        frame.hud.push_back({HudChange::TimerOff});
        position.bombFuse = PlayRules::BurnFuse(position.bombFuse).fuse;
        position.timerOn = false;
    }
};

}  // namespace corridane
