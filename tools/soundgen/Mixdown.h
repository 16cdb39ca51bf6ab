// A mono sound under construction: tones and noise added at given times, then turned into 16-bit samples.
#pragma once

#include "NoiseRng.h"

#include <cstdint>
#include <vector>

namespace corridane {

inline constexpr int kSampleRate = 22050;

// The loudness of a sound over its length: a linear rise over attack seconds, then an exponential fall
// at decay per second (0 holds), and a linear fade over the last release seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double release = 0.02;

    double At(double time, double length) const;
};

// The shape of a tone. Every shape but Sine is summed from harmonics below half the sample rate, so
// high notes do not alias.
enum class Waveform { Sine, Triangle, Square, Saw };

// One tone: its pitch glides exponentially from fromHz to toHz over its length, with an optional
// vibrato.
struct Voice {
    Waveform shape = Waveform::Sine;
    double fromHz = 440;
    double toHz = 440;
    double amplitude = 0.5;
    Envelope envelope;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // relative change of pitch, 0.01 is one per cent
};

// Noise through a band of one-pole filters.
struct NoiseBurst {
    double amplitude = 0.5;
    Envelope envelope;
    double lowPassHz = 8000;
    double highPassHz = 20;
};

class Mixdown {
public:
    // A silent sound of the given length.
    explicit Mixdown(double seconds);

    // Adds a tone or noise from start for length seconds; what falls past the end is cut off.
    void AddTone(double start, double length, const Voice& voice);
    void AddNoise(double start, double length, const NoiseBurst& burst, NoiseRng& rng);

    // Drives every sample through a soft saturation, as an overloaded speaker would.
    void Saturate(double drive);

    // The loudness of the sound: the RMS level of its active part in dB below full scale. The sound is cut
    // into 50 ms blocks; the blocks more than 20 dB below the loudest block are left out as silence or
    // fading tail, and the mean square of the rest is taken. A silent sound has no loudness (-infinity).
    double LoudnessDb() const;

    // Scales the whole sound to the loudness targetDb, or less where that would take its loudest sample
    // above mostPeak (1 is full scale).
    void Normalise(double targetDb, double mostPeak);

    // The samples as 16-bit PCM.
    std::vector<std::int16_t> ToPcm() const;

private:
    std::vector<double> samples_;
};

}  // namespace corridane
