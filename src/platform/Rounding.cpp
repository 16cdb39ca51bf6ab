// Rounding of real values to whole numbers, halves to the even neighbour.
#include "platform/Rounding.h"

#include <cmath>

namespace corridane {

double RoundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5) return down + 1.0;
    if (fraction < 0.5) return down;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace corridane
