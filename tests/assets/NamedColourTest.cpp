// The colours the game's look is defined by: door bodies and key symbols, the four keys, and the HUD squares.
#include "AssetPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace corridane::test {
namespace {

struct KeyColour {
    const char* name;
    unsigned door;    // door body
    unsigned key;     // key and key symbol
    const char* hud;  // indicator picture
    int hudWidth;
};

const KeyColour Colours[] = {
    {"blue", 0x003162u, 0x00FFFFu, "picBlue.png", 25},
    {"red", 0x800000u, 0xFF5353u, "picRed.png", 24},
    {"green", 0x008000u, 0x00FF80u, "picGreen.png", 24},
    {"yellow", 0x808000u, 0xFFFF80u, "picYellow.png", 27},
};

using Positions = std::set<std::pair<int, int>>;

// Where a colour appears in a w by h block, relative to the block's top-left corner.
Positions Where(const QImage& image, int left, int top, int w, int h, unsigned colour)
{
    Positions found;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Rgb(image, left + x, top + y) == colour) found.insert({x, y});
    return found;
}

// The same positions moved so that the smallest x and y are 0.
Positions Normalised(const Positions& positions)
{
    int minX = 1000, minY = 1000;
    for (auto [x, y] : positions) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    Positions moved;
    for (auto [x, y] : positions) moved.insert({x - minX, y - minY});
    return moved;
}

int Brightness(unsigned rgb)
{
    return qRed(rgb) + qGreen(rgb) + qBlue(rgb);
}

class KeysAndDoors : public ::testing::TestWithParam<int> {};

TEST_P(KeysAndDoors, DoorHasItsBodyColourBevelAndKeySymbol)
{
    const KeyColour& c = Colours[GetParam()];
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(keys.isNull());
    const int left = 25 * GetParam();
    // Body pixels between the stud ring and the inner panel, on all four sides.
    for (auto [x, y] : {std::pair{5, 12}, {19, 12}, {12, 5}, {12, 19}})
        EXPECT_EQ(Rgb(keys, left + x, y), c.door) << c.name << " door body at " << x << ", " << y;
    // Raised bevel: the top and left edges lighter than the body, the bottom and right edges darker.
    EXPECT_GT(Brightness(Rgb(keys, left + 0, 12)), Brightness(c.door)) << c.name;
    EXPECT_GT(Brightness(Rgb(keys, left + 12, 0)), Brightness(c.door)) << c.name;
    EXPECT_LT(Brightness(Rgb(keys, left + 24, 12)), Brightness(c.door)) << c.name;
    EXPECT_LT(Brightness(Rgb(keys, left + 12, 24)), Brightness(c.door)) << c.name;
    EXPECT_GE(Where(keys, left, 0, 25, 25, c.key).size(), 12u) << c.name << " door has no key symbol";
    EXPECT_GE(Where(keys, left, 0, 25, 25, Black).size(), 8u) << c.name << " door has no black studs";
}

TEST_P(KeysAndDoors, KeyLiesAtItsPlaceInItsColourOnBlack)
{
    const KeyColour& c = Colours[GetParam()];
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(keys.isNull());
    const int left = 25 * (4 + GetParam());
    int lit = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            const unsigned p = Rgb(keys, left + x, y);
            const bool inKeyArea = x >= 6 && x <= 19 && y >= 9 && y <= 15;
            if (!inKeyArea) {
                ASSERT_EQ(p, Black) << c.name << " key cell at " << x << ", " << y;
            } else if (p != Black) {
                ASSERT_EQ(p, c.key) << c.name << " key at " << x << ", " << y;
            }
            lit += p == c.key;
        }
    EXPECT_GE(lit, 15) << c.name;
}

TEST_P(KeysAndDoors, IndicatorIsTealSquareWithTheKeyOfPicKeys)
{
    const KeyColour& c = Colours[GetParam()];
    const QImage hud = LoadAsset(c.hud);
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(hud.isNull() || keys.isNull());
    ASSERT_EQ(hud.width(), c.hudWidth);
    EXPECT_EQ(Rgb(hud, 2, 2), 0x008080u);
    EXPECT_EQ(Rgb(hud, c.hudWidth - 3, 22), 0x008080u);
    const Positions inHud = Where(hud, 0, 0, hud.width(), hud.height(), c.key);
    ASSERT_FALSE(inHud.empty()) << c.name;
    EXPECT_EQ(Normalised(inHud), Normalised(Where(keys, 25 * (4 + GetParam()), 0, 25, 25, c.key))) << c.name;
    // The key sits in the middle of the square: the middle of its lit pixels' box, within a pixel.
    int minX = hud.width(), maxX = 0, minY = hud.height(), maxY = 0;
    for (const auto& [x, y] : inHud) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_NEAR((minX + maxX + 1) / 2.0, c.hudWidth / 2.0, 1.0) << c.name;
    EXPECT_NEAR((minY + maxY + 1) / 2.0, 12.5, 1.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(FourColours, KeysAndDoors, ::testing::Range(0, 4));

// Players who cannot tell the colours apart match keys to doors by shape: every key and every door symbol
// must differ from the other three.
TEST(KeysAndDoorsWithoutColour, EveryKeyAndEveryDoorSymbolHasItsOwnShape)
{
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(keys.isNull());
    std::set<Positions> keyShapes, symbolShapes;
    for (int i = 0; i < 4; ++i) {
        keyShapes.insert(Where(keys, 25 * (4 + i), 0, 25, 25, Colours[i].key));
        symbolShapes.insert(Where(keys, 25 * i, 0, 25, 25, Colours[i].key));
    }
    EXPECT_EQ(keyShapes.size(), 4u);
    EXPECT_EQ(symbolShapes.size(), 4u);
}

TEST(KeyMask, IsTheUnionOfTheKeysInBlackOnWhite)
{
    const QImage keys = LoadAsset("picKeys.png");
    ASSERT_FALSE(keys.isNull());
    Positions lit;
    for (int i = 0; i < 4; ++i)
        for (auto p : Where(keys, 25 * (4 + i), 0, 25, 25, Colours[i].key)) lit.insert(p);
    const Positions maskBlack = Where(keys, 200, 0, 25, 25, Black);
    EXPECT_EQ(maskBlack, lit) << "mask pixels that no key uses show as black dots on the floor";
    EXPECT_EQ(Where(keys, 200, 0, 25, 25, White).size() + maskBlack.size(), 625u);
}

struct HudSquare {
    const char* name;
    int width;
};

void PrintTo(const HudSquare& s, std::ostream* os)
{
    *os << s.name;
}

class TealSquare : public ::testing::TestWithParam<HudSquare> {};

TEST_P(TealSquare, HasWhiteTopLeftAndBlackBottomRightEdges)
{
    const QImage hud = LoadAsset(GetParam().name);
    ASSERT_FALSE(hud.isNull());
    const int w = hud.width(), h = hud.height();
    ASSERT_EQ(w, GetParam().width);
    for (int x = 0; x < w; ++x) {
        if (x < w - 1) {
            EXPECT_EQ(Rgb(hud, x, 0), White) << "top edge at x " << x;
        }
        EXPECT_EQ(Rgb(hud, x, h - 1), Black) << "bottom edge at x " << x;
    }
    for (int y = 0; y < h; ++y) {
        if (y < h - 1) {
            EXPECT_EQ(Rgb(hud, 0, y), White) << "left edge at y " << y;
        }
        EXPECT_EQ(Rgb(hud, w - 1, y), Black) << "right edge at y " << y;
    }
    EXPECT_EQ(Rgb(hud, 1, 1), 0x008080u);
}

INSTANTIATE_TEST_SUITE_P(AllHudPictures, TealSquare,
                         ::testing::Values(HudSquare{"picBlue.png", 25}, HudSquare{"picRed.png", 24},
                                           HudSquare{"picGreen.png", 24}, HudSquare{"picYellow.png", 27},
                                           HudSquare{"picBomb.png", 27}));

TEST(BombIcon, ShowsTheBombOfPicItemsOverTeal)
{
    const QImage icon = LoadAsset("picBomb.png");
    const QImage items = LoadAsset("picItems.png");
    ASSERT_FALSE(icon.isNull() || items.isNull());
    // Inside the edges, every pixel is the teal square with the bomb sprite drawn over it by mask and picture.
    int bombPixels = 0;
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 26; ++x) {
            const int sx = x - 1;
            const unsigned expected = (0x008080u & Rgb(items, 25 + sx, 25 + y)) | Rgb(items, 25 + sx, y);
            ASSERT_EQ(Rgb(icon, x, y), expected) << "at " << x << ", " << y;
            bombPixels += expected != 0x008080u;
        }
    EXPECT_GT(bombPixels, 50);
}

}  // namespace
}  // namespace corridane::test
