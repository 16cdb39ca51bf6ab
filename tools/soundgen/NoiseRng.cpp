// A small seeded random number generator, so every generated sound is the same on every machine.
#include "NoiseRng.h"

namespace corridane {

std::uint64_t NoiseRng::Next()
{
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double NoiseRng::Signed()
{
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return 2 * unit - 1;
}

}  // namespace corridane
