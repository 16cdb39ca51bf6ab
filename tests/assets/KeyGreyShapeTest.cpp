// The four keys told apart in grey: with the colour taken away, the bows of every two keys differ in shape,
// on the sprite sheet and on the HUD indicators alike.
#include "AssetPictures.h"
#include "KeyShape.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace corridane::test {
namespace {

// Which pixels of the bow, in a box at left, top of the key's place, are brighter in grey than threshold.
std::vector<bool> BowInGrey(const QImage& picture, int left, int top, int threshold)
{
    std::vector<bool> lit;
    for (int y = 0; y < KeyShape::Height; ++y)
        for (int x = 0; x < KeyShape::BowWidth; ++x) lit.push_back(qGray(picture.pixel(left + x, top + y)) > threshold);
    return lit;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
}

// Every two bows differ in at least this many pixels: more than a pixel or two of noise, a shape of its own.
constexpr int ShapeApart = 6;

void ExpectShapesApart(const std::array<std::vector<bool>, 4>& bows, const char* where)
{
    for (int a = 0; a < 4; ++a) {
        EXPECT_GE(std::count(bows[a].begin(), bows[a].end(), true), 8) << where << ": key " << a << " shows no bow";
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GE(Differing(bows[a], bows[b]), ShapeApart) << where << ": keys " << a << " and " << b;
    }
}

TEST(KeysInGrey, EveryTwoKeySpritesHaveBowsOfDifferentShapes)
{
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(keys.isNull());
    std::array<std::vector<bool>, 4> bows;
    // On black, any key colour is far brighter than a grey of 40.
    for (int c = 0; c < 4; ++c) bows[c] = BowInGrey(keys, 25 * (4 + c) + KeyShape::Left, KeyShape::Top, 40);
    ExpectShapesApart(bows, "picKeys.png");
}

TEST(KeysInGrey, EveryTwoKeyIndicatorsHaveBowsOfDifferentShapes)
{
    const std::array<const char*, 4> names = {"picBlue.png", "picRed.png", "picGreen.png", "picYellow.png"};
    std::array<std::vector<bool>, 4> bows;
    for (int c = 0; c < 4; ++c) {
        const QImage hud = LoadAsset(names[c]);
        ASSERT_FALSE(hud.isNull()) << names[c];
        // In grey the teal square is about 84 and the key's shadow darker still; every key is above 110.
        bows[c] = BowInGrey(hud, (hud.width() - KeyShape::Width) / 2, (hud.height() - KeyShape::Height) / 2, 110);
    }
    ExpectShapesApart(bows, "the indicators");
}

}  // namespace
}  // namespace corridane::test
