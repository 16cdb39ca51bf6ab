// Periodic value noise.
#include "WrapNoise.h"

#include <cmath>

namespace corridane {

namespace {
// The length in pixels of one repeat; a lattice of cells points spans it, so a pixel coordinate
// maps to lattice units as x times cells over 25.
constexpr double Period = 25.0;

double SmoothStep(double t)
{
    // The polynomial 3t² − 2t³ has slope zero at t = 0 and t = 1, so the blend shows no crease at
    // lattice lines; t = 0.5 gives 0.5.
    return t * t * (3.0 - 2.0 * t);
}
}  // namespace

WrapNoise::WrapNoise(Rng& rng, int cells) : cells_(cells), values_(static_cast<std::size_t>(cells * cells))
{
    for (double& v : values_) v = rng.Unit();
}

double WrapNoise::Lattice(int i, int j) const
{
    // Wraps negative indices too: with 5 cells, i = -1 gives -1 % 5 = -1, then +5 = 4, then % 5 =
    // 4.
    const int wi = ((i % cells_) + cells_) % cells_;
    const int wj = ((j % cells_) + cells_) % cells_;
    return values_[static_cast<std::size_t>(wj * cells_ + wi)];
}

double WrapNoise::At(double x, double y) const
{
    // For example, with 5 cells, x = 12.5 gives u = 2.5, so i = 2 and fu = SmoothStep(0.5) = 0.5.
    const double u = x * cells_ / Period;
    const double v = y * cells_ / Period;
    const int i = static_cast<int>(std::floor(u));
    const int j = static_cast<int>(std::floor(v));
    const double fu = SmoothStep(u - i);
    const double fv = SmoothStep(v - j);
    const double top = Lattice(i, j) + (Lattice(i + 1, j) - Lattice(i, j)) * fu;
    const double bottom = Lattice(i, j + 1) + (Lattice(i + 1, j + 1) - Lattice(i, j + 1)) * fu;
    return top + (bottom - top) * fv;
}

double WrapNoise::Octaves(const std::vector<WrapNoise>& layers, double x, double y)
{
    // The weights run 1, 0.5, 0.25 and so on; three layers give a total of 1.75, and dividing by
    // it keeps the weighted mean within the range of a single layer.
    double sum = 0.0, weight = 1.0, total = 0.0;
    for (const WrapNoise& layer : layers) {
        sum += layer.At(x, y) * weight;
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

}  // namespace corridane
