// Wall tiles must join without a visible seam when a wall of equal tiles is laid side by side.
#include "AssetPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace corridane::test {
namespace {

int ChannelDistance(unsigned a, unsigned b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Mean colour step between column (or row) a and b of one tile.
double MeanStep(const QImage& tiles, int tile, int a, int b, bool columns)
{
    double sum = 0;
    for (int i = 0; i < 25; ++i) {
        const int left = 25 * tile;
        sum += columns ? ChannelDistance(Rgb(tiles, left + a, i), Rgb(tiles, left + b, i))
                       : ChannelDistance(Rgb(tiles, left + i, a), Rgb(tiles, left + i, b));
    }
    return sum / 25.0;
}

class TileSeam : public ::testing::TestWithParam<int> {};

// Across the seam (last column to first, last row to first) the picture may change about as much as it
// does between neighbouring columns or rows inside the tile, a joint included. A frame with a light and
// a dark side, a gradient or a pattern that does not repeat shows up as a step well above any inside;
// the margin allows for the noise of one line against the largest of 24.
TEST_P(TileSeam, StepAcrossTheSeamIsNoLargerThanInside)
{
    const QImage tiles = LoadAsset("picTileset.png");
    ASSERT_FALSE(tiles.isNull());
    const int tile = GetParam();
    for (bool columns : {true, false}) {
        double largestInside = 0;
        for (int i = 0; i < 24; ++i) largestInside = std::max(largestInside, MeanStep(tiles, tile, i, i + 1, columns));
        EXPECT_LE(MeanStep(tiles, tile, 24, 0, columns), largestInside * 1.3)
            << "tile " << tile << (columns ? ": left and right edges" : ": top and bottom edges") << " do not meet";
    }
}

INSTANTIATE_TEST_SUITE_P(PatternedTiles, TileSeam, ::testing::Range(0, 22));

}  // namespace
}  // namespace corridane::test
