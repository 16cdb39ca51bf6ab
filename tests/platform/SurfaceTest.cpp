// Pixel-exact checks of the drawing surface: colours, clearing, the three transfers and clipping.
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace corridane {
namespace {

// Red takes the low byte and blue the high one: Rgb(1, 2, 3) is 3 * 65536 + 2 * 256 + 1, which is
// 0x030201.
constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return blue * 65536 + green * 256 + red;
}

constexpr std::int32_t White = Rgb(255, 255, 255);

// A surface whose every pixel has its own colour, so a misplaced pixel shows.
Surface Numbered(int width, int height)
{
    // Each channel stays below 256 only while x + 1 and y + 1 do. The surfaces used here are at
    // most 80 wide, so every pixel's colour is distinct.
    Surface surface(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) surface.SetPixel(x, y, Rgb(x + 1, y + 1, 7));
    }
    return surface;
}

// Row by row, so two surfaces of one size compare pixel for pixel in the same order.
std::vector<std::int32_t> AllPixels(const Surface& surface)
{
    std::vector<std::int32_t> pixels;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) pixels.push_back(surface.GetPixel(x, y));
    }
    return pixels;
}

TEST(SurfaceTest, ColourValuesAreBlueGreenRedAndPixelsAreStoredAsRgbWords)
{
    Surface surface(3, 2, Rgb(1, 2, 3));
    EXPECT_EQ(surface.GetPixel(2, 1), Rgb(1, 2, 3));

    // The colour value 0x123456 has blue 0x12 on top, but the stored word 0x00563412 puts red 0x56
    // on top. Storage swaps red and blue against the colour value.
    surface.SetPixel(1, 0, Rgb(0x56, 0x34, 0x12));
    EXPECT_EQ(surface.GetPixel(1, 0), 0x123456);
    EXPECT_EQ(surface.Bits()[1], 0x00563412u);
    EXPECT_EQ(surface.GetPixel(0, 0), Rgb(1, 2, 3));
}

TEST(SurfaceTest, PixelsOutsideAreDroppedAndReadAsMinusOne)
{
    Surface surface(4, 3, White);
    // The INT_MIN and INT_MAX pair checks that the bounds test holds at the extremes of int.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MAX}}) {
        surface.SetPixel(x, y, 0);
        EXPECT_EQ(surface.GetPixel(x, y), -1) << x << "," << y;
    }
    EXPECT_EQ(AllPixels(surface), std::vector<std::int32_t>(12, White));
}

TEST(SurfaceTest, ClearAndSetBackColorWipeEarlierDrawing)
{
    Surface surface(5, 4, Rgb(9, 9, 9));
    surface.SetPixel(2, 2, White);
    // Clear fills with the colour the surface was made with, not with any colour drawn since.
    surface.Clear();
    EXPECT_EQ(AllPixels(surface), std::vector<std::int32_t>(20, Rgb(9, 9, 9)));

    surface.SetPixel(4, 3, White);
    // SetBackColor repaints every pixel as well as changing BackColor. Compare
    // SetBackColorKeepingPixels further down.
    surface.SetBackColor(Rgb(10, 20, 30));
    EXPECT_EQ(surface.BackColor(), Rgb(10, 20, 30));
    EXPECT_EQ(AllPixels(surface), std::vector<std::int32_t>(20, Rgb(10, 20, 30)));
}

TEST(SurfaceTest, PresentHandsTheSurfaceToItsHook)
{
    Surface surface(2, 2);
    surface.Present();  // no hook: nothing happens

    int presented = 0;
    // The hook is given the surface itself, checked by address, not a copy.
    surface.SetPresentHook([&](const Surface& shown) {
        EXPECT_EQ(&shown, &surface);
        ++presented;
    });
    surface.Present();
    EXPECT_EQ(presented, 1);
}

struct OperationCase {
    RasterOp op;
    std::int32_t expected;
};

TEST(SurfaceTest, OperationsCombineEachChannelBitByBit)
{
    // A grey source against a colour whose channels have different high bits.
    const std::int32_t destinationColour = Rgb(200, 100, 50);
    const std::int32_t grey = Rgb(128, 128, 128);
    // Grey 128 has only each channel's high bit set, so SRCAND gives Rgb(128, 0, 0). SRCPAINT
    // gives Rgb(200, 228, 178), since 100 | 128 = 228 and 50 | 128 = 178.
    for (const auto& [op, expected] :
         {OperationCase{SRCCOPY, grey}, OperationCase{SRCAND, Rgb(200 & 128, 100 & 128, 50 & 128)},
          OperationCase{SRCPAINT, Rgb(200 | 128, 100 | 128, 50 | 128)}}) {
        Surface destination(3, 3, destinationColour);
        const Surface source(1, 1, grey);
        BitBlt(destination, 1, 1, 1, 1, source, 0, 0, op);
        EXPECT_EQ(destination.GetPixel(1, 1), expected) << static_cast<int>(op);
        // The corners check that a one-pixel transfer touches nothing around its target.
        EXPECT_EQ(destination.GetPixel(0, 0), destinationColour);
        EXPECT_EQ(destination.GetPixel(2, 2), destinationColour);
    }
}

TEST(SurfaceTest, MaskWithAndThenPictureWithOrKeepsTheFloorAroundTheSprite)
{
    const std::int32_t floor = Rgb(0, 120, 0);
    const std::int32_t red = Rgb(250, 10, 10);
    // Columns 0 and 1: the picture (red on black); columns 2 and 3: its mask (black under the sprite).
    Surface spriteSheet(4, 1);
    spriteSheet.SetPixel(0, 0, red);
    spriteSheet.SetPixel(1, 0, 0);
    spriteSheet.SetPixel(2, 0, 0);
    spriteSheet.SetPixel(3, 0, White);

    Surface view(4, 1, floor);
    BitBlt(view, 0, 0, 2, 1, spriteSheet, 2, 0, SRCAND);
    BitBlt(view, 0, 0, 2, 1, spriteSheet, 0, 0, SRCPAINT);
    EXPECT_EQ(view.GetPixel(0, 0), red);
    EXPECT_EQ(view.GetPixel(1, 0), floor);
    // Pixel 2 lies outside the two-pixel-wide transfers and keeps the floor.
    EXPECT_EQ(view.GetPixel(2, 0), floor);
}

// Where each pixel of a transfer should land, worked out one pixel at a time.
Surface ExpectedTransfer(const Surface& before, int x, int y, int w, int h, const Surface& source, int sx, int sy,
                         RasterOp op)
{
    // A copy of before, so the caller's surface stays as it was.
    Surface result = before;
    // long long keeps x + column from overflowing. For example, INT_MAX - 2 plus a column of up to
    // 24 still fits.
    for (long long row = 0; row < h; ++row) {
        for (long long column = 0; column < w; ++column) {
            const long long dx = x + column;
            const long long dy = y + row;
            // A destination pixel off the surface is skipped.
            if (dx < 0 || dx >= result.Width() || dy < 0 || dy >= result.Height()) continue;
            const long long px = sx + column;
            const long long py = sy + row;
            const bool inSource = px >= 0 && px < source.Width() && py >= 0 && py < source.Height();
            // A source pixel off the sheet reads as 0, black.
            const std::int32_t from = inSource ? source.GetPixel(static_cast<int>(px), static_cast<int>(py)) : 0;
            const std::int32_t to = result.GetPixel(static_cast<int>(dx), static_cast<int>(dy));
            // SRCCOPY takes the source, SRCAND ANDs it with the destination, and SRCPAINT ORs it
            // in.
            const std::int32_t value = op == SRCCOPY ? from : op == SRCAND ? (to & from) : (to | from);
            result.SetPixel(static_cast<int>(dx), static_cast<int>(dy), value);
        }
    }
    return result;
}

struct ClipCase {
    const char* name;
    int x, y, w, h, sx, sy;
};

// Makes each transfer of cases with each operation from source onto a copy of before and compares the
// result with ExpectedTransfer.
void ExpectTransfersFollowTheRule(std::span<const ClipCase> cases, const Surface& source, const Surface& before)
{
    for (const auto& c : cases) {
        for (RasterOp op : {SRCCOPY, SRCAND, SRCPAINT}) {
            // Each operation starts from a fresh copy of before, so results of earlier operations
            // do not pile up.
            Surface destination = before;
            BitBlt(destination, c.x, c.y, c.w, c.h, source, c.sx, c.sy, op);
            const Surface expected = ExpectedTransfer(before, c.x, c.y, c.w, c.h, source, c.sx, c.sy, op);
            EXPECT_EQ(AllPixels(destination), AllPixels(expected)) << c.name << ", op " << static_cast<int>(op);
        }
    }
}

TEST(SurfaceTest, TransfersClipAtEveryEdgeAndReadBlackBeyondTheSource)
{
    // The destination is 10 by 8 and the source 6 by 5. Cases with INT_MIN or INT_MAX positions, a
    // zero width or a negative size must leave before unchanged, as ExpectedTransfer does.
    const ClipCase cases[] = {
        {"inside", 2, 3, 4, 2, 1, 1},
        {"negative position", -3, -2, 6, 5, 0, 0},
        {"past right and bottom", 7, 5, 6, 6, 0, 0},
        {"covers the whole view", -1, -1, 12, 10, 0, 0},
        {"source left of and above the sheet", 1, 1, 5, 4, -2, -3},
        {"source past the sheet's right and bottom", 0, 0, 9, 7, 3, 2},
        {"source wholly beyond the sheet", 1, 1, 3, 3, 40, 0},
        {"far left", -1000, 2, 25, 25, 0, 0},
        {"far right", 1000, 2, 25, 25, 0, 0},
        {"far below", 2, 1000000, 25, 25, 0, 0},
        {"at the largest position", INT_MAX - 2, INT_MAX - 2, 25, 25, 0, 0},
        {"at the smallest position", INT_MIN, INT_MIN, 25, 25, INT_MIN, INT_MAX},
        {"empty", 2, 2, 0, 3, 0, 0},
        {"negative size", 2, 2, -3, -3, 0, 0},
    };
    ExpectTransfersFollowTheRule(cases, Numbered(6, 5), Numbered(10, 8));
}

// Sprite-sized transfers, which take a shorter way when they lie wholly inside both surfaces, land exactly
// where the general rule puts them, at the surfaces' edges too.
TEST(SurfaceTest, CellSizedTransfersFollowTheSameRuleInsideAndAtTheEdges)
{
    // View 60 by 40 and source 80 by 50. "Touching the far edges" ends exactly at 35 + 25 = 60 and
    // 15 + 25 = 40 in the view, and at 80 and 50 in the source. The "one pixel past" cases reach
    // 61 and 81.
    const ClipCase cases[] = {
        {"a cell inside both", 20, 10, 25, 25, 30, 5},
        {"a cell touching the far edges of both", 35, 15, 25, 25, 55, 25},
        {"a shadow's right strip", 33, 4, 2, 25, 73, 0},
        {"a shadow's bottom strip", 5, 27, 23, 2, 50, 23},
        {"a cell one pixel past the view's edge", 36, 15, 25, 25, 0, 0},
        {"a cell one pixel past the source's edge", 0, 0, 25, 25, 56, 0},
    };
    ExpectTransfersFollowTheRule(cases, Numbered(80, 50), Numbered(60, 40));
}

TEST(SurfaceTest, ClearBlockFillsOnlyItsClippedBlockWithTheBackColour)
{
    Surface surface = Numbered(6, 5);
    // Only the back colour changes; later ClearBlock uses it.
    surface.SetBackColorKeepingPixels(White);
    EXPECT_EQ(surface.GetPixel(0, 0), Rgb(1, 1, 7));  // the back colour changed, the pixels did not

    // The block runs from x -2 to 1 and y 3 to 11. Clipped to the 6 by 5 surface, that leaves x 0
    // to 1 and y 3 to 4.
    surface.ClearBlock(-2, 3, 4, 9);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(surface.GetPixel(x, y), x < 2 && y >= 3 ? White : Rgb(x + 1, y + 1, 7)) << x << "," << y;
    }
}

TEST(SurfaceTest, SourceBeyondItsEdgeCopiesBlackAndLeavesAnOrUnchanged)
{
    const Surface source(2, 2, White);
    Surface copied(4, 1, Rgb(5, 6, 7));
    // Column 0 reads source x -1 (black), columns 1 and 2 read x 0 and 1 (white), and column 3
    // reads x 2, past the sheet (black).
    BitBlt(copied, 0, 0, 4, 1, source, -1, 0, SRCCOPY);
    EXPECT_EQ(AllPixels(copied), (std::vector<std::int32_t>{0, White, White, 0}));

    Surface painted(4, 1, Rgb(5, 6, 7));
    BitBlt(painted, 0, 0, 4, 1, source, -1, 0, SRCPAINT);
    // ORing black changes nothing, so the out-of-sheet columns keep the destination colour.
    EXPECT_EQ(AllPixels(painted), (std::vector<std::int32_t>{Rgb(5, 6, 7), White, White, Rgb(5, 6, 7)}));
}

}  // namespace
}  // namespace corridane
