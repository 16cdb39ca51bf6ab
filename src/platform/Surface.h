// A retained picture of 24-bit pixels that the game view, the editor views and the sprite sheets are made of.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace corridane {

// Raster operations of BitBlt, each applied bit by bit on every 8-bit channel.
enum class RasterOp { SRCCOPY, SRCAND, SRCPAINT };
inline constexpr RasterOp SRCCOPY = RasterOp::SRCCOPY;    // destination := source
inline constexpr RasterOp SRCAND = RasterOp::SRCAND;      // destination := destination AND source
inline constexpr RasterOp SRCPAINT = RasterOp::SRCPAINT;  // destination := destination OR source

// Colour values at this interface are blue * 65536 + green * 256 + red. Inside, each pixel is one 32-bit
// word 0x00RRGGBB, row by row, so a window can show the pixels without converting them.
class Surface {
public:
    // A surface of width by height pixels, all of backColour.
    Surface(int width, int height, std::int32_t backColour = 0);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Fills the whole surface with its back colour.
    void Clear();
    // Makes colour the back colour and clears the surface to it.
    void SetBackColor(std::int32_t colour);
    std::int32_t BackColor() const { return backColour_; }
    // The back colour as a pixel word 0x00RRGGBB.
    std::uint32_t BackPixel() const;
    // Makes colour the back colour and leaves the pixels as they are: for a view about to be drawn over
    // almost whole, which clears with ClearBlock only what its drawing leaves uncovered.
    void SetBackColorKeepingPixels(std::int32_t colour) { backColour_ = colour; }
    // Fills the w by h block at (x, y) with the back colour; pixels outside the surface are dropped.
    void ClearBlock(int x, int y, int w, int h);

    // Writes one pixel; a position outside the surface is dropped.
    void SetPixel(int x, int y, std::int32_t colour);
    // The colour value of one pixel, or -1 outside the surface.
    std::int32_t GetPixel(int x, int y) const;

    // The pixels as 0x00RRGGBB words, Width() per row.
    const std::uint32_t* Bits() const { return pixels_.data(); }
    std::uint32_t* Bits() { return pixels_.data(); }

    // Present shows the retained picture: it calls the hook, if one is set.
    void SetPresentHook(std::function<void(const Surface&)> hook) { presentHook_ = std::move(hook); }
    void Present() const;

private:
    int width_;
    int height_;
    std::int32_t backColour_;
    std::vector<std::uint32_t> pixels_;
    std::function<void(const Surface&)> presentHook_;
};

// Combines the w by h rectangle at (sx, sy) of source into destination at (x, y) with op. Destination
// pixels outside the destination are dropped (negative positions are fine); source pixels beyond the
// source's edges count as black.
void BitBlt(Surface& destination, int x, int y, int w, int h, const Surface& source, int sx, int sy, RasterOp op);

}  // namespace corridane
