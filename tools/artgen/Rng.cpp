// SplitMix64 random numbers for the art generator.
#include "Rng.h"

namespace corridane {

std::uint64_t Rng::Next()
{
    // The state moves by a fixed step on every call, so the output depends only on the seed and
    // how many calls came before.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Below(int n)
{
    return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
}

double Rng::Unit()
{
    // Only the top bits are kept, scaled so the result stays below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace corridane
