// The program's icon in the desktop's hicolor theme: every size is there, square, and pixel art like the
// window icon: drawn in its colours alone, and the large sizes are the 64-pixel drawing in whole blocks.
#include "AssetPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace corridane::test {
namespace {

std::set<unsigned> ColoursIn(const QImage& image)
{
    std::set<unsigned> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(Rgb(image, x, y));
    return colours;
}

TEST(ThemeIcons, HaveTheirSizeAndOnlyTheWindowIconsColours)
{
    const QImage windowIcon = LoadAsset("icon.png");
    ASSERT_FALSE(windowIcon.isNull());
    const std::set<unsigned> palette = ColoursIn(windowIcon);
    for (const int size : ThemeIconSizes) {
        const QImage icon = LoadAsset(ThemeIconName(size));
        ASSERT_FALSE(icon.isNull()) << size << " cannot be read";
        EXPECT_EQ(icon.size(), QSize(size, size));
        std::set<unsigned> strays;
        std::ranges::set_difference(ColoursIn(icon), palette, std::inserter(strays, strays.end()));
        EXPECT_TRUE(strays.empty()) << "the " << size << "-pixel icon has " << strays.size()
                                    << " colours the window icon has not: blends or strays";
    }
}

TEST(ThemeIcons, The32PixelOneIsTheWindowIcon)
{
    const QImage windowIcon = LoadAsset("icon.png"), themeIcon = LoadAsset(ThemeIconName(32));
    ASSERT_FALSE(windowIcon.isNull() || themeIcon.isNull());
    EXPECT_EQ(themeIcon, windowIcon);
}

struct Enlargement {
    int size;
    int factor;  // each pixel of the 64-pixel icon becomes a factor by factor block
};

void PrintTo(const Enlargement& e, std::ostream* os)
{
    *os << e.size << " pixels";
}

class EnlargedThemeIcon : public ::testing::TestWithParam<Enlargement> {};

TEST_P(EnlargedThemeIcon, IsThe64PixelDrawingInWholeBlocks)
{
    const auto [size, factor] = GetParam();
    const QImage drawn = LoadAsset(ThemeIconName(64)), enlarged = LoadAsset(ThemeIconName(size));
    ASSERT_FALSE(drawn.isNull() || enlarged.isNull());
    ASSERT_EQ(enlarged.size(), drawn.size() * factor);
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            ASSERT_EQ(Rgb(enlarged, x, y), Rgb(drawn, x / factor, y / factor)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(LargeSizes, EnlargedThemeIcon, ::testing::Values(Enlargement{128, 2}, Enlargement{256, 4}));

}  // namespace
}  // namespace corridane::test
