// Sizes of every picture, the mask convention of every masked sprite, and the fixed black areas.
#include "AssetPictures.h"

#include <gtest/gtest.h>
#include <QImageReader>

#include <set>

namespace corridane::test {
namespace {

// The expected width and height of one picture under assets/.
struct PictureSize {
    const char* name;
    int width;
    int height;
};

class PictureSizes : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PictureSizes, HasItsSize)
{
    const PictureSize& expected = GetParam();
    const QImage image = LoadAsset(expected.name);
    ASSERT_FALSE(image.isNull()) << expected.name << " cannot be read";
    EXPECT_EQ(image.width(), expected.width) << expected.name;
    EXPECT_EQ(image.height(), expected.height) << expected.name;
}

// For example, picTileset.png at 575 wide holds 23 tiles of 25 pixels, the last at x 550, checked
// further down.
INSTANTIATE_TEST_SUITE_P(AllPictures, PictureSizes,
                         ::testing::Values(PictureSize{"picTileset.png", 575, 25}, PictureSize{"picKeys.png", 225, 25},
                                           PictureSize{"picItems.png", 200, 50}, PictureSize{"picSpecial.png", 50, 50},
                                           PictureSize{"picMan.png", 100, 50}, PictureSize{"picBlue.png", 25, 25},
                                           PictureSize{"picRed.png", 24, 25}, PictureSize{"picGreen.png", 24, 25},
                                           PictureSize{"picYellow.png", 27, 25}, PictureSize{"picBomb.png", 27, 25},
                                           PictureSize{"title.pic", 640, 480}, PictureSize{"icon.png", 32, 32}));

TEST(TitlePicture, IsRecognisedByItsContentDespiteItsName)
{
    QImageReader reader(QStringLiteral(CORRIDANE_ASSETS_DIR "/title.pic"));
    // QImageReader identifies the format from the file's content, so title.pic must be a PNG
    // inside.
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_TRUE(reader.canRead());
}

TEST(Icon, HasAtMost256Colours)
{
    const QImage icon = LoadAsset("icon.png");
    ASSERT_FALSE(icon.isNull());
    std::set<unsigned> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) colours.insert(Rgb(icon, x, y));
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 4u) << "the icon should be a picture, not a flat square";
}

// One masked sprite: where its picture and its mask lie in a sheet.
struct MaskedSprite {
    // The sheet the sprite is taken from.
    const char* sheet;
    // Top-left of the sprite's picture in the sheet.
    int pictureX, pictureY;
    // Top-left of its mask in the same sheet.
    int maskX, maskY;
    int width, height;
    // When false, every mask pixel must be pure black or pure white.
    bool softEdges;  // grey mask pixels allowed (and expected)
};

// Gives each parameter a readable name in test output.
void PrintTo(const MaskedSprite& s, std::ostream* os)
{
    *os << s.sheet << " picture (" << s.pictureX << ", " << s.pictureY << ")";
}

class MaskConvention : public ::testing::TestWithParam<MaskedSprite> {};

// A white mask pixel means outside the sprite, and the picture must be black there. A black mask
// pixel is part of the sprite. Anything else is allowed only as grey on a soft-edged sprite.
TEST_P(MaskConvention, PictureIsBlackWhereMaskIsWhiteAndMaskIsBlackOrWhite)
{
    const MaskedSprite& s = GetParam();
    const QImage sheet = LoadAsset(s.sheet);
    ASSERT_FALSE(sheet.isNull());
    int spritePixels = 0, colouredPixels = 0, greyPixels = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const unsigned mask = Rgb(sheet, s.maskX + x, s.maskY + y);
            const unsigned picture = Rgb(sheet, s.pictureX + x, s.pictureY + y);
            if (mask == White) {
                ASSERT_EQ(picture, Black) << "picture pixel outside the sprite at " << x << ", " << y;
            } else if (mask == Black) {
                ++spritePixels;
                colouredPixels += picture != Black;
            } else {
                // Grey means equal red, green and blue: 0x808080 passes, 0x808081 fails.
                ASSERT_TRUE(s.softEdges && IsGrey(mask))
                    << "mask pixel " << std::hex << mask << " at " << std::dec << x << ", " << y;
                ++greyPixels;
            }
        }
    EXPECT_GT(spritePixels, 20) << "the mask shows no sprite";
    EXPECT_GT(colouredPixels, 20) << "the picture shows no sprite";
    if (s.softEdges) {
        EXPECT_GT(greyPixels, 10) << "the soft edges are missing";
    }
}

// All four key pictures, at x 100 to 175, share the one mask at x 200.
INSTANTIATE_TEST_SUITE_P(Keys, MaskConvention,
                         ::testing::Values(MaskedSprite{"picKeys.png", 100, 0, 200, 0, 25, 25, false},
                                           MaskedSprite{"picKeys.png", 125, 0, 200, 0, 25, 25, false},
                                           MaskedSprite{"picKeys.png", 150, 0, 200, 0, 25, 25, false},
                                           MaskedSprite{"picKeys.png", 175, 0, 200, 0, 25, 25, false}));

// Each item's mask lies directly below its picture, at y 25; the sprites at x 50 to 150 have soft
// edges.
INSTANTIATE_TEST_SUITE_P(Items, MaskConvention,
                         ::testing::Values(MaskedSprite{"picItems.png", 25, 0, 25, 25, 25, 25, false},
                                           MaskedSprite{"picItems.png", 50, 0, 50, 25, 25, 25, true},
                                           MaskedSprite{"picItems.png", 75, 0, 75, 25, 25, 25, true},
                                           MaskedSprite{"picItems.png", 100, 0, 100, 25, 25, 25, true},
                                           MaskedSprite{"picItems.png", 125, 0, 125, 25, 25, 25, true},
                                           MaskedSprite{"picItems.png", 150, 0, 150, 25, 25, 25, true},
                                           MaskedSprite{"picItems.png", 175, 0, 175, 25, 25, 25, false}));

// The markers are drawn 24 high with the mask taken one line lower, from y 26.
INSTANTIATE_TEST_SUITE_P(Markers, MaskConvention,
                         ::testing::Values(MaskedSprite{"picSpecial.png", 0, 0, 0, 26, 25, 24, false},
                                           MaskedSprite{"picSpecial.png", 25, 0, 25, 26, 25, 24, false}));

// The four figure frames, each with its mask directly below it.
INSTANTIATE_TEST_SUITE_P(Figure, MaskConvention,
                         ::testing::Values(MaskedSprite{"picMan.png", 0, 0, 0, 25, 25, 25, false},
                                           MaskedSprite{"picMan.png", 25, 0, 25, 25, 25, 25, false},
                                           MaskedSprite{"picMan.png", 50, 0, 50, 25, 25, 25, false},
                                           MaskedSprite{"picMan.png", 75, 0, 75, 25, 25, 25, false}));

// A dithered shadow is a checkerboard of lone black mask pixels below the sprite; the picture there is
// black under the bomb and grey (128, 128, 128) under the figure.
struct ShadowCase {
    const char* sheet;
    // The 25-pixel column of the sheet; the shadow is checked in that column's mask, at y 25 to
    // 49.
    int column;
    // The colour the picture must show wherever a shadow dot lies.
    unsigned shadowColour;
};

class DitheredShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(DitheredShadow, LoneMaskDotsBelowTheSpriteShowTheShadowColour)
{
    const ShadowCase& c = GetParam();
    const QImage sheet = LoadAsset(c.sheet);
    ASSERT_FALSE(sheet.isNull());
    const int left = 25 * c.column;
    int dots = 0;
    // Scans only the lower part of the cell (y 14 to 24), and x 1 to 23 so that the neighbours x -
    // 1 and x + 1 stay inside the 25-wide cell.
    for (int y = 14; y < 25; ++y)
        for (int x = 1; x < 24; ++x) {
            // A dot is lone when its mask pixel is black and the mask pixels to its left and right
            // are both white.
            const bool lone = Rgb(sheet, left + x, 25 + y) == Black && Rgb(sheet, left + x - 1, 25 + y) == White &&
                              Rgb(sheet, left + x + 1, 25 + y) == White;
            if (!lone) continue;
            ++dots;
            // The picture pixel directly above the dot, at the same x and y in the picture row,
            // must be the shadow colour.
            EXPECT_EQ(Rgb(sheet, left + x, y), c.shadowColour) << "shadow dot at " << x << ", " << y;
        }
    EXPECT_GE(dots, 8);
}

// The bomb in items column 1 has a black shadow; all four figure frames have a grey one.
INSTANTIATE_TEST_SUITE_P(Shadows, DitheredShadow,
                         ::testing::Values(ShadowCase{"picItems.png", 1, Black}, ShadowCase{"picMan.png", 0, 0x808080u},
                                           ShadowCase{"picMan.png", 1, 0x808080u},
                                           ShadowCase{"picMan.png", 2, 0x808080u},
                                           ShadowCase{"picMan.png", 3, 0x808080u}));

TEST(FixedAreas, ShadowTileAndMarkerMaskLineAreSolidBlackAndCrateMaskAllWhite)
{
    const QImage tiles = LoadAsset("picTileset.png");
    const QImage special = LoadAsset("picSpecial.png");
    const QImage items = LoadAsset("picItems.png");
    ASSERT_FALSE(tiles.isNull() || special.isNull() || items.isNull());
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            // Tile index 22 starts at x 550, since 22 * 25 = 550.
            ASSERT_EQ(Rgb(tiles, 550 + x, y), Black) << "tile 22 at " << x << ", " << y;
            ASSERT_EQ(Rgb(items, x, 25 + y), White) << "crate mask at " << x << ", " << y;
        }
    // Row y 25 of picSpecial.png, across both markers, lies between the 24-high pictures and their
    // masks, which start at y 26.
    for (int x = 0; x < 50; ++x) ASSERT_EQ(Rgb(special, x, 25), Black) << "first mask line at x " << x;
}

}  // namespace
}  // namespace corridane::test
