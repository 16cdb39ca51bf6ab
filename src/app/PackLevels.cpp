// Playing the levels of the installed packs: each read from its pack as it lies installed.
#include "app/PackLevels.h"

#include "solver/InstalledPacks.h"

namespace corridane {

bool PackLevels::Play(fGame& game, const ProgramFiles& files, const PackPlace& place)
{
    const std::optional<InstalledPack> installed = InstalledPacks::Named(files, place.pack);
    if (!installed || place.number < 1 || static_cast<std::size_t>(place.number) > installed->pack.Levels.size())
        return false;
    game.PlayPackLevel(place, installed->pack.Levels[static_cast<std::size_t>(place.number) - 1].Level);
    return true;
}

void PackLevels::PlayNext(fGame& game, const ProgramFiles& files)
{
    if (const std::optional<PackPlace> place = game.PackInPlay()) {
        if (Play(game, files, {place->pack, static_cast<std::int16_t>(place->number + 1)})) return;
    }
    game.PlayNextLevel();
}

}  // namespace corridane
