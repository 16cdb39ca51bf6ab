// The seven wave sounds of the game, each synthesised from tones and noise.
#include "SoundEffects.h"

#include <array>
#include <cmath>

namespace corridane {

namespace {

// Every effect is brought to one loudness (see Mixdown::LoudnessDb), with its loudest sample held to half
// of full scale: the other half is left to the music, whose loudest sample lies near -8 dBFS, so that no
// effect mixed over the music reaches full scale.
constexpr double kEffectLoudnessDb = -18;
constexpr double kEffectPeak = 0.5;

// The frequency of a MIDI note number (69 is the A at 440 Hz).
double NoteHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Voice Note(Waveform shape, int note, double amplitude, Envelope envelope)
{
    return Voice{shape, NoteHz(note), NoteHz(note), amplitude, envelope};
}

// The level start: a quick brass arpeggio climbing C E G C, then a short major chord with a cymbal swell.
// The game waits for it at every level start and restart, so it stays under a second.
Mixdown StartFanfare()
{
    Mixdown mix(0.95);
    const Envelope stab{0.015, 2.0, 0.04};
    const std::array<int, 4> climb{60, 64, 67, 72};
    for (std::size_t i = 0; i < climb.size(); ++i) {
        const double start = 0.1 * static_cast<double>(i);
        mix.AddTone(start, 0.14, Note(Waveform::Saw, climb[i], 0.35, stab));
        mix.AddTone(start, 0.14, Note(Waveform::Triangle, climb[i] - 12, 0.3, stab));
    }
    const Envelope held{0.03, 1.2, 0.3};
    for (const int note : {72, 76, 79}) {
        Voice voice = Note(Waveform::Saw, note, 0.22, held);
        voice.vibratoHz = 5.5;
        voice.vibratoDepth = 0.004;
        mix.AddTone(0.4, 0.55, voice);
    }
    mix.AddTone(0.4, 0.55, Note(Waveform::Triangle, 48, 0.4, held));
    NoiseRng rng(0x57A27F);
    mix.AddNoise(0.38, 0.55, NoiseBurst{0.12, Envelope{0.08, 3.5, 0.25}, 10000, 3000}, rng);
    return mix;
}

// The exit reached: a quick rising call G C E G, an answer, and a bright chord over timpani, within two
// seconds as the game waits for it.
Mixdown WinJingle()
{
    Mixdown mix(2.0);
    const Envelope call{0.01, 2.0, 0.04};
    struct Step {
        double start, length;
        int note;
    };
    for (const Step step : {Step{0.00, 0.12, 67}, Step{0.12, 0.12, 72}, Step{0.24, 0.12, 76}, Step{0.36, 0.28, 79},
                            Step{0.66, 0.14, 76}}) {
        mix.AddTone(step.start, step.length, Note(Waveform::Square, step.note, 0.3, call));
        mix.AddTone(step.start, step.length, Note(Waveform::Saw, step.note - 12, 0.2, call));
    }
    const Envelope ring{0.03, 1.2, 0.45};
    Voice top = Note(Waveform::Square, 79, 0.3, ring);
    top.vibratoHz = 6;
    top.vibratoDepth = 0.006;
    mix.AddTone(0.8, 1.2, top);
    for (const int note : {60, 64, 67, 72}) mix.AddTone(0.8, 1.2, Note(Waveform::Saw, note, 0.16, ring));
    const Envelope timpani{0.005, 5.0, 0.1};
    for (const double hit : {0.36, 0.8}) mix.AddTone(hit, 0.7, Voice{Waveform::Sine, 70, 62, 0.45, timpani});
    const Envelope ping{0.002, 7.0, 0.05};
    const std::array<double, 4> sparkles{0.85, 0.97, 1.09, 1.21};
    const std::array<int, 4> sparkleNotes{96, 100, 103, 108};
    for (std::size_t i = 0; i < sparkles.size(); ++i)
        mix.AddTone(sparkles[i], 0.5, Note(Waveform::Sine, sparkleNotes[i], 0.12, ping));
    return mix;
}

// The blast: a bright noise crack, a darker rumble and a falling low boom, all driven into saturation.
Mixdown BombBurst()
{
    Mixdown mix(1.6);
    NoiseRng rng(0xB0B5);
    mix.AddNoise(0, 1.6, NoiseBurst{1.0, Envelope{0.002, 4.0, 0.1}, 3000, 30}, rng);
    mix.AddNoise(0, 1.6, NoiseBurst{0.8, Envelope{0.01, 2.5, 0.2}, 500, 20}, rng);
    mix.AddTone(0, 1.3, Voice{Waveform::Sine, 90, 30, 0.9, Envelope{0.003, 3.0, 0.2}});
    mix.Saturate(2.5);
    return mix;
}

// A box pushed: a rough scrape of grains of noise, ending in a dull thud.
Mixdown ActionScrape()
{
    Mixdown mix(0.42);
    NoiseRng rng(0xAC7);
    const std::array<double, 6> grainLevels{0.5, 0.8, 0.6, 0.9, 0.7, 0.5};
    for (std::size_t i = 0; i < grainLevels.size(); ++i)
        mix.AddNoise(0.04 * static_cast<double>(i), 0.06,
                     NoiseBurst{grainLevels[i], Envelope{0.01, 10, 0.02}, 2500, 300}, rng);
    mix.AddTone(0.27, 0.15, Voice{Waveform::Sine, 110, 60, 0.6, Envelope{0.003, 25, 0.03}});
    mix.AddNoise(0.27, 0.1, NoiseBurst{0.5, Envelope{0.002, 30, 0.02}, 400, 40}, rng);
    return mix;
}

// A door opening: a wobbling hinge creak with a clicking buzz under it, then the clunk of the door.
Mixdown DoorCreak()
{
    Mixdown mix(0.9);
    Voice hinge{Waveform::Saw, 180, 140, 0.35, Envelope{0.05, 1.0, 0.05}};
    hinge.vibratoHz = 9;
    hinge.vibratoDepth = 0.05;
    mix.AddTone(0, 0.58, hinge);
    mix.AddTone(0, 0.58, Voice{Waveform::Square, 35, 22, 0.2, Envelope{0.05, 1.0, 0.05}});
    NoiseRng rng(0xD00A);
    mix.AddNoise(0.6, 0.25, NoiseBurst{0.45, Envelope{0.002, 30, 0.03}, 1200, 40}, rng);
    mix.AddTone(0.6, 0.3, Voice{Waveform::Sine, 75, 70, 0.45, Envelope{0.003, 14, 0.05}});
    return mix;
}

// A key taken: a handful of bright metallic pings, each with inharmonic partials and a tiny tick.
Mixdown KeyJingle()
{
    Mixdown mix(0.62);
    NoiseRng rng(0x4E7);
    const std::array<double, 5> hits{0.0, 0.07, 0.15, 0.21, 0.3};
    const std::array<double, 5> pitches{2400, 2900, 2650, 3200, 2750};
    const std::array<double, 3> ratios{1.0, 1.47, 2.09};
    const std::array<double, 3> levels{0.4, 0.25, 0.15};
    const Envelope ring{0.001, 12, 0.03};
    for (std::size_t h = 0; h < hits.size(); ++h) {
        for (std::size_t p = 0; p < ratios.size(); ++p) {
            const double hz = pitches[h] * ratios[p];
            mix.AddTone(hits[h], 0.3, Voice{Waveform::Sine, hz, hz, levels[p], ring});
        }
        mix.AddNoise(hits[h], 0.02, NoiseBurst{0.1, Envelope{0.001, 50, 0.005}, 10000, 5000}, rng);
    }
    return mix;
}

// An explosive picked up: two quick rising square blips.
Mixdown RetrieveBlip()
{
    Mixdown mix(0.25);
    const Envelope blip{0.003, 8, 0.02};
    mix.AddTone(0, 0.08, Voice{Waveform::Square, 660, 880, 0.4, blip});
    mix.AddTone(0.09, 0.15, Voice{Waveform::Square, 990, 1320, 0.4, blip});
    return mix;
}

}  // namespace

std::vector<SoundEffect> MakeSoundEffects()
{
    std::vector<SoundEffect> effects;
    effects.push_back({"start.wav", StartFanfare()});
    effects.push_back({"win.wav", WinJingle()});
    effects.push_back({"bomb.wav", BombBurst()});
    effects.push_back({"action.wav", ActionScrape()});
    effects.push_back({"door.wav", DoorCreak()});
    effects.push_back({"key.wav", KeyJingle()});
    effects.push_back({"retrieve.wav", RetrieveBlip()});
    for (SoundEffect& effect : effects) effect.sound.Normalise(kEffectLoudnessDb, kEffectPeak);
    return effects;
}

}  // namespace corridane
