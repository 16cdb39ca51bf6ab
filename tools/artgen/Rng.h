// A small seeded random number generator, so every generated picture is the same on every machine.
#pragma once

#include <cstdint>

namespace corridane {

// SplitMix64: the same seed gives the same sequence everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // The next 64 random bits.
    std::uint64_t Next();
    // A whole number in [0, n); n must be positive.
    int Below(int n);
    // A whole number in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // A real number in [0, 1).
    double Unit();
    // True with the given probability.
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::uint64_t state_;
};

}  // namespace corridane
