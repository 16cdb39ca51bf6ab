// The rules engine's parts that need no board: ticks, laying a bomb, items and the fog revealed by a walk.
#include "game/PlayStep.h"

#include "game/GameState.h"
#include "maze/CellGrid.h"

namespace corridane {

// A sound outside the five listed falls through the switch to the final return.
const char* PlayStep::WaveFile(PlaySound sound)
{
    switch (sound) {
    case PlaySound::Door: return "door.wav";
    case PlaySound::Key: return "key.wav";
    case PlaySound::Retrieve: return "retrieve.wav";
    case PlaySound::Action: return "action.wav";
    case PlaySound::Bomb: return "bomb.wav";
    }
    return "";
}

// Each arrow gives its facing and a one-cell offset, with y growing downward, so Up is (0, -1);
// any input other than Up, Down or Left gets the Right arrow.
PlayStep::ArrowKey PlayStep::ArrowOf(PlayInput input)
{
    switch (input) {
    case PlayInput::Up: return {Facing::Up, 0, -1};
    case PlayInput::Down: return {Facing::Down, 0, 1};
    case PlayInput::Left: return {Facing::Left, -1, 0};
    default: return {Facing::Right, 1, 0};
    }
}

// With the timer off, out is left untouched. Otherwise the blink toggles (0 becomes 1 and any
// other value becomes 0), and the tick asks for a frame.
void PlayStep::Tick(PressOutcome& out)
{
    if (!out.after.timerOn) return;
    out.after.bombBlink = out.after.bombBlink == 0 ? 1 : 0;
    out.action = PressAction::Ticked;
    out.drawsFrame = true;
}

void PlayStep::LayBomb(PressOutcome& out)
{
    PlayPosition& position = out.after;
    // The exit test is asked for even when no bomb can be laid.
    out.exitTest = true;
    if (!PlayRules::CanLayBomb(position.numBombs, position.bombFuse)) return;
    --position.numBombs;
    // The CounterText change carries no number. ApplyHud reads State.numBombs after after has been
    // applied, so the counter shows the decremented count.
    out.hud.push_back({HudChange::CounterText});
    position.bombX = position.PlayerX;
    position.bombY = position.PlayerY;
    position.bombFuse = PlayRules::FuseAtLaying;
    // The blink starts at 0, so the first tick after laying shows the lit bomb.
    position.bombBlink = 0;
    position.timerOn = true;
    out.hud.push_back({HudChange::TimerOn});
    out.action = PressAction::Laid;
}

PressOutcome PlayStep::UseItem(const PlayPosition& before, std::int16_t code)
{
    PressOutcome out;
    // Codes of kind None or Box leave out as a plain copy of before, with no sound, HUD change or
    // action.
    out.after = before;
    const PlayRules::Item item = PlayRules::ItemOf(code);
    if (item.kind != PlayRules::ItemKind::None && item.kind != PlayRules::ItemKind::Box) UseItemOf(item, out);
    return out;
}

bool PlayStep::UseItemOf(const PlayRules::Item& item, PressOutcome& out)
{
    PlayPosition& position = out.after;
    const auto colour = static_cast<std::int8_t>(item.colour);
    switch (item.kind) {
    case PlayRules::ItemKind::Explosive:
        // The Retrieve sound is queued before the check, so a refused explosive still sounds.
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
        // Only a key flag equal to True16 opens the door, and opening uses up that colour's key
        // and hides its indicator.
        if (position.HasKey[item.colour] != True16) {
            out.action = PressAction::Locked;
            out.drawsFrame = true;
            return false;
        }
        out.sounds.push_back(PlaySound::Door);
        position.HasKey[item.colour] = False16;
        out.hud.push_back({HudChange::HideKey, colour});
        out.action = PressAction::Opened;
        break;
    // Every kind other than Explosive and Door reaches this branch.
    default:   // a key
        out.sounds.push_back(PlaySound::Key);
        out.hud.push_back({HudChange::ShowKey, colour});
        position.HasKey[item.colour] = True16;
        out.action = PressAction::Taken;
        break;
    }
    // Every success asks for a frame, as Locked does. Refused does not.
    out.drawsFrame = true;
    return true;
}

void PlayStep::RevealAround(int x, int y, PressOutcome& out)
{
    // This covers the 3 by 3 block around (x, y), column by column, and skips off-board cells, so
    // near an edge fewer than nine are revealed.
    for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j)
            if (CellGrid::OnBoard(i, j)) out.revealed.push_back({i, j});
}

}  // namespace corridane
