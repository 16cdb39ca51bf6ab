// A small seeded random number generator, so every generated sound is the same on every machine.
#pragma once

#include <cstdint>

namespace corridane {

// xorshift64*: the same seed gives the same sequence everywhere.
class NoiseRng {
public:
    // seed must not be 0.
    explicit NoiseRng(std::uint64_t seed) : state_(seed) {}

    // A real number in [-1, 1).
    double Signed();

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

}  // namespace corridane
