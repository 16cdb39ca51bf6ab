// Loading sprite sheets from PNG files: exact colours, and a clear message for a missing or wrong sheet.
#include "sprites/SpriteSheetLoader.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace corridane {
namespace {

// Packs a colour the way GetPixel returns it, red in the low byte and blue in the high: Rgb(1, 2,
// 3) is 3 * 65536 + 2 * 256 + 1 = 197121.
constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

struct SheetFile {
    const char* name;
    int width;
    int height;
};

// Names and sizes in the same order as the loaded surfaces listed below, so SheetFiles[i] matches
// loaded[i]; the sizes are the ones the loader demands, as the picKeys message shows.
constexpr SheetFile SheetFiles[] = {
    {"picTileset", 575, 25}, {"picKeys", 225, 25}, {"picItems", 200, 50}, {"picSpecial", 50, 50}, {"picMan", 100, 50},
};

// A folder of five sheets of the right sizes; sheet i is filled with (10 * i, 100, 200) and its bottom
// right pixel is pure red.
class SpriteSheetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (int i = 0; i < 5; ++i) {
            QImage image(SheetFiles[i].width, SheetFiles[i].height, QImage::Format_RGB888);
            image.fill(QColor(10 * i, 100, 200));
            // The one odd pixel in the far corner shows that the whole width and height were read,
            // not a cropped part.
            image.setPixelColor(image.width() - 1, image.height() - 1, QColor(255, 0, 0));
            Write(SheetFiles[i].name, image);
        }
    }

    void Write(const char* name, const QImage& image) { ASSERT_TRUE(image.save(PathOf(name), "PNG")); }
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name) + ".png"); }
    // Loads from the temporary folder; an empty string means every sheet was accepted.
    QString Load(SpriteSheets& sheets) const { return SpriteSheetLoader(folder.path()).Load(sheets); }

    QTemporaryDir folder;
};

TEST_F(SpriteSheetLoaderTest, LoadsEverySheetColourForColour)
{
    SpriteSheets sheets;
    ASSERT_EQ(Load(sheets), QString());
    const Surface* loaded[] = {&sheets.picTileset, &sheets.picKeys, &sheets.picItems, &sheets.picSpecial,
                               &sheets.picMan};
    for (int i = 0; i < 5; ++i) {
        const Surface& sheet = *loaded[i];
        EXPECT_EQ(sheet.GetPixel(0, 0), Rgb(10 * i, 100, 200)) << SheetFiles[i].name;
        EXPECT_EQ(sheet.GetPixel(sheet.Width() - 1, sheet.Height() - 1), Rgb(255, 0, 0)) << SheetFiles[i].name;
        // The raw words hold the other byte order, red high: for i = 2 the word is (20 << 16) |
        // 0x64C8, green 100 being 0x64 and blue 200 being 0xC8.
        EXPECT_EQ(sheet.Bits()[0], (static_cast<std::uint32_t>(10 * i) << 16) | 0x64C8u) << SheetFiles[i].name;
    }
}

TEST(SpriteSheetConversionTest, OpaqueAlphaIsClearedFromThePixelWords)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(1, 2, 3, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    // The opaque alpha of 255 must not stay in the top byte, so black reads as a plain 0.
    const Surface surface = SpriteSheetLoader::ToSurface(image);
    EXPECT_EQ(surface.Bits()[0], 0x00010203u);
    EXPECT_EQ(surface.GetPixel(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(surface.Bits()[1], 0u);
}

TEST_F(SpriteSheetLoaderTest, MissingOrUnreadableSheetIsNamedAndNothingChanges)
{
    ASSERT_TRUE(QFile::remove(PathOf("picMan")));
    QFile garbage(PathOf("picItems"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture");
    garbage.close();

    SpriteSheets sheets;
    // A marked pixel that must survive the failed load: it shows nothing was written into
    // picTileset, though its own file is fine.
    sheets.picTileset.SetPixel(0, 0, Rgb(1, 2, 3));
    const QString error = Load(sheets);
    EXPECT_TRUE(error.contains("picMan.png")) << error.toStdString();
    EXPECT_TRUE(error.contains("picItems.png")) << error.toStdString();
    // Only the broken files are named; a good sheet such as picKeys is not.
    EXPECT_FALSE(error.contains("picKeys")) << error.toStdString();
    EXPECT_EQ(sheets.picTileset.GetPixel(0, 0), Rgb(1, 2, 3));
}

TEST_F(SpriteSheetLoaderTest, SheetOfTheWrongSizeNamesTheSizeFoundAndTheSizeExpected)
{
    QImage narrow(100, 25, QImage::Format_RGB888);
    narrow.fill(Qt::white);
    Write("picKeys", narrow);

    SpriteSheets sheets;
    const QString error = Load(sheets);
    EXPECT_EQ(error, "The sprite sheet picKeys.png is 100 by 25 pixels; it must be 225 by 25 pixels.");
    // The wrong-sized picKeys is not taken: its first pixel is still 0.
    EXPECT_EQ(sheets.picKeys.GetPixel(0, 0), 0);
}

TEST(CompiledSpriteSheetsTest, ProgramsOwnSheetsLoadWithTheirLayouts)
{
    SpriteSheets sheets;
    // Built with no folder, the loader reads the program's own sheets.
    ASSERT_EQ(SpriteSheetLoader().Load(sheets), QString());
    // Tile 22 is the solid black shadow; picSpecial's first mask line is solid black across the sheet.
    EXPECT_EQ(sheets.picTileset.GetPixel(550, 0), 0);
    // Tile 22 spans x 550 to 574, that is 22 * 25 to 22 * 25 + 24, so these are its first and last
    // pixels.
    EXPECT_EQ(sheets.picTileset.GetPixel(574, 24), 0);
    for (int x = 0; x < sheets.picSpecial.Width(); ++x) EXPECT_EQ(sheets.picSpecial.GetPixel(x, 25), 0) << x;
}

TEST(CompiledPicturesTest, HeadsUpDisplayPicturesHaveTheirSizes)
{
    const SheetFile pictures[] = {
        {"picBlue", 25, 25}, {"picRed", 24, 25}, {"picGreen", 24, 25}, {"picYellow", 27, 25}, {"picBomb", 27, 25},
    };
    // The ":/" prefix names Qt resources built into the program, so these pictures need no file on
    // disk.
    for (const auto& [name, width, height] : pictures) {
        const QImage image(QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(name)));
        EXPECT_EQ(image.size(), QSize(width, height)) << name;
    }
    // The icon's size is not checked; it only has to load.
    EXPECT_FALSE(QImage(QStringLiteral(":/pictures/icon.png")).isNull());
}

}  // namespace
}  // namespace corridane
