// Rounding of real values to whole numbers the way the game does it everywhere: halves go to the even neighbour.
#pragma once

namespace corridane {

// Returns the whole number nearest to value; a value exactly halfway goes to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
double RoundHalfEven(double value);

}  // namespace corridane
