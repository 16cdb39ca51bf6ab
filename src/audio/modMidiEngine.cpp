// The background music of a level: one piece, started at each level set-up and stopped on demand.
#include "audio/modMidiEngine.h"

#include <utility>

namespace corridane {

namespace {

// Looked up afresh through files_.ReadPath at each StartMusic, so the piece's path is never
// cached.
constexpr const char* kMusicFile = "explore.mid";

}  // namespace

modMidiEngine::modMidiEngine(const Options& options, MidiPlayer& player, ProgramFiles files)
    : options_(options), player_(player), files_(std::move(files))
{
}

void modMidiEngine::PrepareMusic()
{
    if (!options_.MusicChecked()) return;
    player_.Prepare();
}

void modMidiEngine::InitMusic()
{
    if (!options_.MusicChecked()) return;
    player_.Open();
}

bool modMidiEngine::LoadMusic(const std::filesystem::path& path)
{
    if (!options_.MusicChecked()) return true;
    return player_.Load(path);
}

void modMidiEngine::PlayMusic()
{
    if (!options_.MusicChecked()) return;
    player_.PlayLooped();
}

void modMidiEngine::StopMusic()
{
    // Not gated by Music, so a piece that started before Music was unchecked can still be stopped.
    player_.Stop();
}

void modMidiEngine::CloseMusic()
{
    if (!options_.MusicChecked()) return;
    player_.Close();
}

void modMidiEngine::StartMusic()
{
    if (!options_.MusicChecked()) return;
    // The previous player is closed before a fresh one is opened, so each level set-up starts from
    // a closed player.
    CloseMusic();
    InitMusic();
    // A failed load leaves the fresh player open with nothing playing.
    if (!LoadMusic(files_.ReadPath(kMusicFile))) return;
    PlayMusic();
}

}  // namespace corridane
