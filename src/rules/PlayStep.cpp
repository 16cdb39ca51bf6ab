// The rules engine's names of sounds, and the item rule on its own.
#include "rules/PlayStep.h"

namespace corridane {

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

PressOutcome PlayStep::CheckItem(const PlayPosition& before, std::int16_t code)
{
    PressOutcome out;
    out.after = before;
    const PlayRules::Item item = PlayRules::ItemOf(code);
    if (item.kind != PlayRules::ItemKind::None && item.kind != PlayRules::ItemKind::Box) CheckItemInto(item, out);
    return out;
}

}  // namespace corridane
