// Smooth value noise and cell (Voronoi) distances that repeat every 25 pixels, for seamless textures.
#pragma once

#include "Rng.h"

#include <vector>

namespace corridane {

class WrapNoise {
public:
    // A noise field whose lattice has cells points across one 25-pixel period.
    WrapNoise(Rng& rng, int cells);

    // Smoothly interpolated value in [0, 1) at pixel (x, y); repeats every 25 pixels both ways.
    double At(double x, double y) const;

    // Several lattices added with halving weight, normalised to [0, 1).
    static double Octaves(const std::vector<WrapNoise>& layers, double x, double y);

private:
    double Lattice(int i, int j) const;

    int cells_;
    std::vector<double> values_;
};

}  // namespace corridane
