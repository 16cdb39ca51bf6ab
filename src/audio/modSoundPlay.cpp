// The wave sound effects of play: PlayWave, gated by the Sounds option.
#include "audio/modSoundPlay.h"

namespace corridane {

modSoundPlay::modSoundPlay(const Options& options, WavePlayer& player) : options_(options), player_(player) {}

void modSoundPlay::PlayWave(const std::filesystem::path& path)
{
    if (options_.SoundsChecked()) player_.Play(path, WaveMode::Async);
}

}  // namespace corridane
