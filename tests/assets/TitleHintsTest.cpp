// The hints at the foot of the title picture: the menu's line and, under it, the keys' line, in one lettering.
#include "AssetPictures.h"
#include "PixelFont.h"
#include "TitleArt.h"

#include <gtest/gtest.h>

#include <vector>

namespace corridane::test {
namespace {

constexpr int HintScale = 2;

// Whether text stands at top in white lettering of HintScale pixels a font pixel, centred across picture:
// every lit font pixel a white block, and no pixel of an unlit one white.
bool ShowsTextAt(const QImage& picture, const QString& text, int top)
{
    const auto grid = PixelFont::Rasterise(text);
    const int columns = static_cast<int>(grid[0].size());
    const int left = (picture.width() - columns * HintScale) / 2;
    for (int row = 0; row < PixelFont::GlyphHeight; ++row)
        for (int column = 0; column < columns; ++column)
            for (int dy = 0; dy < HintScale; ++dy)
                for (int dx = 0; dx < HintScale; ++dx) {
                    const int x = left + column * HintScale + dx, y = top + row * HintScale + dy;
                    if (!picture.valid(x, y)) return false;
                    const bool white = Rgb(picture, x, y) == White;
                    if (white != grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]) return false;
                }
    return true;
}

// Every row of picture at which text stands.
std::vector<int> RowsShowing(const QImage& picture, const QString& text)
{
    std::vector<int> rows;
    for (int top = 0; top < picture.height(); ++top)
        if (ShowsTextAt(picture, text, top)) rows.push_back(top);
    return rows;
}

TEST(TitleHints, TheKeysLineStandsUnderTheMenuLineInTheSameLettering)
{
    const QImage title = LoadAsset(QStringLiteral("title.pic"));
    ASSERT_FALSE(title.isNull());
    const auto menuRows = RowsShowing(title, QString::fromLatin1(TitleArt::MenuHint));
    const auto keysRows = RowsShowing(title, QString::fromLatin1(TitleArt::KeysHint));
    ASSERT_EQ(menuRows.size(), 1u) << "the menu's line is not on the picture once";
    ASSERT_EQ(keysRows.size(), 1u) << "the keys' line is not on the picture once";
    const int glyphPixels = PixelFont::GlyphHeight * HintScale;
    EXPECT_GT(keysRows.front(), menuRows.front() + glyphPixels) << "the keys' line overlaps the menu's line";
    EXPECT_LE(keysRows.front(), menuRows.front() + 2 * glyphPixels) << "the keys' line is not the next line";
    EXPECT_LE(keysRows.front() + glyphPixels, title.height());
}

// None of the keys' line is drawn as the hollow box of a character the font lacks ("+" was new to it).
TEST(TitleHints, EveryCharacterOfTheKeysLineHasAGlyph)
{
    const QString line = QString::fromLatin1(TitleArt::KeysHint);
    const auto unknown = PixelFont::Rasterise(QStringLiteral("~"));
    for (QChar c : line) EXPECT_NE(PixelFont::Rasterise(QString(c)), unknown) << "no glyph for " << c.toLatin1();
}

}  // namespace
}  // namespace corridane::test
