// corridane-soundgen: writes the seven wave sounds and the exploration music into a folder.
// Usage: corridane-soundgen <assets folder>
#include "ExploreTheme.h"
#include "SoundEffects.h"
#include "WaveFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    // Exit code 2 marks wrong usage; 1 marks a folder or file that could not be made.
    if (argc != 2) {
        std::fprintf(stderr, "usage: corridane-soundgen <assets folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // With an error_code this reports failure instead of throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "corridane-soundgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // Stops at the first file that fails; the files written before it stay on disk and the music
    // is not written.
    for (const corridane::SoundEffect& effect : corridane::MakeSoundEffects()) {
        const auto path = folder / effect.fileName;
        if (!corridane::WriteWaveFile(path, effect.sound.ToPcm(), corridane::kSampleRate)) {
            std::fprintf(stderr, "corridane-soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const auto music = folder / "explore.mid";
    // The music is written only after all the effects succeed.
    if (!corridane::ComposeExploreTheme().Write(music)) {
        std::fprintf(stderr, "corridane-soundgen: cannot write %s\n", music.c_str());
        return 1;
    }
    return 0;
}
