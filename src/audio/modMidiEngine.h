// The background music of a level: one piece, started at each level set-up and stopped on demand.
#pragma once

#include "audio/MidiPlayer.h"
#include "audio/Options.h"
#include "maze/ProgramFiles.h"

#include <filesystem>

namespace corridane {

// The music routines. All but StopMusic do nothing while Music is unchecked; none reports a failure to
// the player.
class modMidiEngine {
public:
    // files is the program's folder, where the piece explore.mid is looked for at each StartMusic.
    modMidiEngine(const Options& options, MidiPlayer& player, ProgramFiles files);

    // Has the player get ready for the first piece in the background (the soundfont loads while the game
    // goes on), so that the first StartMusic does not wait for it. Nothing while Music is unchecked.
    void PrepareMusic();

    // Makes a fresh player ready.
    void InitMusic();

    // Loads the piece at path. Returns false when it cannot be loaded, which ends StartMusic before
    // anything plays; true when loaded or when Music is unchecked.
    bool LoadMusic(const std::filesystem::path& path);

    // Plays the loaded piece from its beginning, repeating.
    void PlayMusic();

    // Stops the piece, whatever the Music option.
    void StopMusic();

    // Closes the player.
    void CloseMusic();

    // Closes the previous player, makes a fresh one, loads explore.mid and plays it from its beginning.
    void StartMusic();

private:
    const Options& options_;
    MidiPlayer& player_;
    ProgramFiles files_;
};

}  // namespace corridane
