// Tests of the level picture: which part of the board it shows, and the fog.
#include "LevelFixture.h"

#include "LevelRenderer.h"
#include "MazeTool.h"

namespace corridane {
namespace {

constexpr std::int32_t TileColour = 0x2040c0;   // blue 0x20, green 0x40, red 0xc0
constexpr std::int32_t FloorColour = 0x102030;  // "#302010"
constexpr QRgb TileRgb = qRgb(0xc0, 0x40, 0x20);
constexpr QRgb FloorRgb = qRgb(0x30, 0x20, 0x10);

// Every tile one colour but the black shadow tile; every masked sprite invisible (black picture, white
// mask).
std::unique_ptr<SpriteSheets> PlainSheets()
{
    auto sheets = std::make_unique<SpriteSheets>();
    sheets->picTileset.SetBackColor(TileColour);
    for (int y = 0; y < 25; ++y)
        for (int x = 550; x < 575; ++x) sheets->picTileset.SetPixel(x, y, 0);
    for (Surface* sheet : {&sheets->picItems, &sheets->picSpecial, &sheets->picMan}) {
        for (int y = sheet->Height() / 2; y < sheet->Height(); ++y)
            for (int x = 0; x < sheet->Width(); ++x) sheet->SetPixel(x, y, 0xffffff);
    }
    return sheets;
}

QRgb CellCentre(const QImage& image, int column, int row)
{
    return image.pixel(column * 25 + 12, row * 25 + 12) & 0xffffff;
}

using LevelRendererTest = LevelFixture;

TEST_F(LevelRendererTest, ShowsTheUsedPartOfTheBoardWithAMarginOfFloor)
{
    // Walls at columns 10 and 16 of row 40; entrance (11, 40), exit (13, 41).
    const LevelData level = Parse("floor #302010\nat 10 40\nwall # 25\nmap\n#@....#\n...>\n");
    const QImage image = LevelRenderer::Render(level, *PlainSheets(), false);
    EXPECT_EQ(image.width(), (16 - 10 + 3) * 25);            // columns 9 to 17
    EXPECT_EQ(image.height(), (41 - 40 + 3) * 25);           // rows 39 to 42
    EXPECT_EQ(CellCentre(image, 1, 1), TileRgb & 0xffffff);  // the wall at (10, 40)
    EXPECT_EQ(CellCentre(image, 7, 1), TileRgb & 0xffffff);  // the wall at (16, 40)
    EXPECT_EQ(CellCentre(image, 0, 0), FloorRgb & 0xffffff);
    EXPECT_EQ(CellCentre(image, 3, 1), FloorRgb & 0xffffff);
    // The wall's shadow reaches 2 pixels into the floor on its right.
    EXPECT_EQ(image.pixel(2 * 25 + 1, 1 * 25 + 12) & 0xffffff, 0u);
    EXPECT_EQ(image.pixel(2 * 25 + 2, 1 * 25 + 12) & 0xffffff, FloorRgb & 0xffffff);
}

TEST_F(LevelRendererTest, FogRevealsOnlyTheBlockAroundTheEntrance)
{
    const LevelData level = Parse("floor #302010\nat 10 40\nwall # 25\nmap\n#@....#\n...>\n");
    const QImage image = LevelRenderer::Render(level, *PlainSheets(), true);
    EXPECT_EQ(image.width(), 9 * 25);
    EXPECT_EQ(CellCentre(image, 1, 1), TileRgb & 0xffffff);   // next to the entrance
    EXPECT_EQ(CellCentre(image, 7, 1), FloorRgb & 0xffffff);  // far away: still in the fog
}

TEST_F(LevelRendererTest, RenderWritesAPictureOrSaysWhyNot)
{
    const auto path = LevelFile("floor #302010\nwall # 25\nmap\n#@>#\n");
    const auto picture = folder / "level.png";
    std::ostringstream out, err;
    ASSERT_EQ(MazeTool::Run({"render", path.string(), picture.string(), "--fog"}, out, err), MazeTool::Success)
        << err.str();
    const QImage image(QString::fromStdString(picture.string()));
    EXPECT_EQ(image.size(), QSize(5 * 25, 2 * 25));

    std::ostringstream out2, err2;
    const auto nowhere = folder / "missing" / "level.png";
    EXPECT_EQ(MazeTool::Run({"render", path.string(), nowhere.string()}, out2, err2), MazeTool::BadArguments);
    EXPECT_NE(err2.str().find("cannot write"), std::string::npos);

    std::ostringstream out3, err3;
    EXPECT_EQ(MazeTool::Run({"render", path.string(), picture.string(), "--fig"}, out3, err3), MazeTool::BadArguments);
}

}  // namespace
}  // namespace corridane
