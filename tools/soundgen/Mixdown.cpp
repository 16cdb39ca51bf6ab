// A mono sound under construction: tones and noise added at given times, then turned into 16-bit samples.
#include "Mixdown.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace corridane {

namespace {

constexpr double kNyquistHz = kSampleRate / 2.0;
constexpr double kTwoPi = 2 * std::numbers::pi;
// Loudness is measured over blocks of this length, leaving out those this far below the loudest block.
constexpr double kLoudnessBlockSeconds = 0.05;
// 20 dB in power: the gate is the loudest block's mean square times 10^-2.
constexpr double kLoudnessGateDb = 20;
// Harmonics above this are softened, as an instrument's body would, so the bright shapes do not hiss.
constexpr double kBrightnessHz = 4000;

// The value at phase (in cycles) of a waveform whose fundamental is frequency, built from the
// harmonics that stay below the Nyquist frequency.
double WaveformValue(Waveform shape, double phase, double frequency)
{
    // A sine needs no harmonics. The other shapes sum the multiples of frequency below kNyquistHz,
    // so a fundamental at or above it gives 0.
    if (shape == Waveform::Sine) return std::sin(kTwoPi * phase);
    double value = 0;
    for (int k = 1; k * frequency < kNyquistHz; ++k) {
        // The softening factor is 1 / (1 + (f / 4000)^2): a partial at 4000 Hz is halved, and one
        // at 8000 Hz keeps a fifth.
        const double softening = 1 / (1 + std::pow(k * frequency / kBrightnessHz, 2));
        const double partial = std::sin(kTwoPi * k * phase) * softening;
        switch (shape) {
        case Waveform::Saw: value += partial / k * 0.6; break;
        case Waveform::Square:
            if (k % 2 == 1) value += partial / k * 0.8;
            break;
        case Waveform::Triangle:
            // Triangle: odd harmonics over k squared, with signs +, −, + for k = 1, 3, 5, since k
            // / 2 is then 0, 1 and 2.
            if (k % 2 == 1) value += partial / (k * k) * ((k / 2) % 2 == 0 ? 1.0 : -1.0) * 0.8;
            break;
        case Waveform::Sine: break;
        }
    }
    return value;
}

std::size_t SampleIndex(double seconds)
{
    // Negative times clamp to the first sample, and fractions of a sample are truncated.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

double OnePoleCoefficient(double cutoffHz)
{
    // The coefficient a of a one-pole filter y += a(x − y) with its cutoff at cutoffHz.
    return 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
}

}  // namespace

double Envelope::At(double time, double length) const
{
    // Rises linearly over attack (half level at attack / 2), then decays exponentially from its
    // end; with attack 0 the decay starts at time 0. When release is positive, the last release
    // seconds fade linearly, and a time at or past length gives 0.
    double level = attack > 0 && time < attack ? time / attack : 1.0;
    if (time >= attack) level *= std::exp(-decay * (time - attack));
    const double remaining = length - time;
    if (release > 0 && remaining < release) level *= std::max(0.0, remaining / release);
    return level;
}

Mixdown::Mixdown(double seconds) : samples_(SampleIndex(seconds), 0.0) {}

void Mixdown::AddTone(double start, double length, const Voice& voice)
{
    const std::size_t first = SampleIndex(start);
    // A tone reaching past the end of the buffer is cut off there.
    const std::size_t end = std::min(samples_.size(), SampleIndex(start + length));
    double phase = 0;
    for (std::size_t i = first; i < end; ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        // The pitch glides exponentially from fromHz to toHz over the tone: 220 to 440 Hz is about
        // 311 Hz half way.
        const double glide = std::pow(voice.toHz / voice.fromHz, time / length);
        const double vibrato = 1 + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * time);
        const double frequency = voice.fromHz * glide * vibrato;
        samples_[i] += voice.amplitude * voice.envelope.At(time, length) * WaveformValue(voice.shape, phase, frequency);
        // Phase is accumulated each sample from the current frequency, so glide and vibrato bend
        // the pitch without jumps. It is wrapped to [0, 1).
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
    }
}

void Mixdown::AddNoise(double start, double length, const NoiseBurst& burst, NoiseRng& rng)
{
    const std::size_t first = SampleIndex(start);
    const std::size_t end = std::min(samples_.size(), SampleIndex(start + length));
    const double lowPass = OnePoleCoefficient(burst.lowPassHz);
    const double highPass = OnePoleCoefficient(burst.highPassHz);
    double lowPassed = 0;
    double rumble = 0;
    for (std::size_t i = first; i < end; ++i) {
        const double time = static_cast<double>(i - first) / kSampleRate;
        // lowPassed smooths the noise at lowPassHz, and rumble smooths that again at highPassHz.
        // Their difference keeps the band between the two, and both start at zero for every burst.
        lowPassed += lowPass * (rng.Signed() - lowPassed);
        rumble += highPass * (lowPassed - rumble);
        samples_[i] += burst.amplitude * burst.envelope.At(time, length) * (lowPassed - rumble);
    }
}

void Mixdown::Saturate(double drive)
{
    // Dividing by tanh(drive) maps ±1 back to ±1 while rounding off the larger values.
    for (double& sample : samples_) sample = std::tanh(drive * sample) / std::tanh(drive);
}

double Mixdown::LoudnessDb() const
{
    const auto block = static_cast<std::size_t>(kLoudnessBlockSeconds * kSampleRate);
    std::vector<double> meanSquares;
    for (std::size_t start = 0; start < samples_.size(); start += block) {
        const std::size_t end = std::min(samples_.size(), start + block);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) sum += samples_[i] * samples_[i];
        meanSquares.push_back(sum / static_cast<double>(end - start));
    }
    // Blocks below the gate and fully silent blocks are left out. The result is the mean of the
    // rest in dB, or minus infinity when none remain.
    const double loudestBlock = meanSquares.empty() ? 0 : *std::ranges::max_element(meanSquares);
    const double gate = loudestBlock * std::pow(10.0, -kLoudnessGateDb / 10);
    double sum = 0;
    int active = 0;
    for (const double meanSquare : meanSquares) {
        if (meanSquare < gate || meanSquare == 0) continue;
        sum += meanSquare;
        ++active;
    }
    return active == 0 ? -std::numeric_limits<double>::infinity() : 10 * std::log10(sum / active);
}

void Mixdown::Normalise(double targetDb, double mostPeak)
{
    double peak = 0;
    for (const double sample : samples_) peak = std::max(peak, std::abs(sample));
    // A silent buffer is left as it is, before its minus-infinity loudness is ever used.
    if (peak == 0) return;
    // The gain is the smaller of what reaches targetDb and what holds the peak at mostPeak. For
    // example, loudness −20 dB with a target of −14 asks about 2.0, but a peak of 0.8 with
    // mostPeak 0.9 caps the gain at 1.125.
    const double gain = std::min(std::pow(10.0, (targetDb - LoudnessDb()) / 20), mostPeak / peak);
    for (double& sample : samples_) sample *= gain;
}

std::vector<std::int16_t> Mixdown::ToPcm() const
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples_.size());
    for (const double sample : samples_)
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)));
    return pcm;
}

}  // namespace corridane
