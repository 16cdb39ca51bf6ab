// The retained pixel surface and its block transfer with copy, AND and OR.
#include "platform/Surface.h"

#include <algorithm>
#include <cstring>

namespace corridane {

namespace {

// The width of a cell's sprite, the transfer the views make most.
constexpr int CellWidth = 25;

// A colour value (blue * 65536 + green * 256 + red) as a pixel word 0x00RRGGBB.
std::uint32_t ToPixel(std::int32_t colour)
{
    const auto value = static_cast<std::uint32_t>(colour);
    const std::uint32_t red = value & 0xFFu;
    const std::uint32_t green = (value >> 8) & 0xFFu;
    const std::uint32_t blue = (value >> 16) & 0xFFu;
    return (red << 16) | (green << 8) | blue;
}

// A pixel word 0x00RRGGBB as a colour value.
std::int32_t ToColour(std::uint32_t pixel)
{
    const std::uint32_t red = (pixel >> 16) & 0xFFu;
    const std::uint32_t green = (pixel >> 8) & 0xFFu;
    const std::uint32_t blue = pixel & 0xFFu;
    return static_cast<std::int32_t>((blue << 16) | (green << 8) | red);
}

// Combines count source words into count destination words with op.
void CombineSpan(std::uint32_t* destination, const std::uint32_t* source, std::size_t count, RasterOp op)
{
    switch (op) {
    case RasterOp::SRCCOPY: std::memmove(destination, source, count * sizeof(std::uint32_t)); break;
    case RasterOp::SRCAND:
        for (std::size_t i = 0; i < count; ++i) destination[i] &= source[i];
        break;
    case RasterOp::SRCPAINT:
        for (std::size_t i = 0; i < count; ++i) destination[i] |= source[i];
        break;
    }
}

// Combines count black pixels into the destination with op: copy and AND make them black, OR leaves them.
void CombineBlack(std::uint32_t* destination, std::size_t count, RasterOp op)
{
    if (op != RasterOp::SRCPAINT) std::fill_n(destination, count, 0u);
}

// The half-open range [begin, end) of a span of length length starting at start, cut to [0, limit).
struct Span {
    long long begin;
    long long end;
    bool Empty() const { return begin >= end; }
};

Span ClipSpan(long long start, long long length, long long limit)
{
    return {std::max(start, 0LL), std::min(start + length, limit)};
}

// Combines a w by h block row by row where it lies wholly inside both surfaces, so no pixel needs
// clipping. Width is the block's width when it is known at compile time (the 25-pixel cell of every
// sprite), which lets each row be copied inline instead of through a call; 0 takes w.
template <int Width>
void CombineInsideBlock(std::uint32_t* destination, std::size_t destinationStride, const std::uint32_t* source,
                        std::size_t sourceStride, int w, int h, RasterOp op)
{
    const std::size_t count = Width > 0 ? static_cast<std::size_t>(Width) : static_cast<std::size_t>(w);
    const auto eachRow = [&](auto combineRow) {
        for (int row = 0; row < h; ++row, destination += destinationStride, source += sourceStride)
            combineRow(destination, source);
    };
    switch (op) {
    case RasterOp::SRCCOPY:
        eachRow([count](std::uint32_t* __restrict to, const std::uint32_t* __restrict from) {
            std::memcpy(to, from, count * sizeof(std::uint32_t));
        });
        break;
    case RasterOp::SRCAND:
        eachRow([count](std::uint32_t* __restrict to, const std::uint32_t* __restrict from) {
            for (std::size_t i = 0; i < count; ++i) to[i] &= from[i];
        });
        break;
    case RasterOp::SRCPAINT:
        eachRow([count](std::uint32_t* __restrict to, const std::uint32_t* __restrict from) {
            for (std::size_t i = 0; i < count; ++i) to[i] |= from[i];
        });
        break;
    }
}

// Whether the w by h block at (x, y) lies wholly inside surface.
bool BlockInside(const Surface& surface, int x, int y, int w, int h)
{
    return x >= 0 && y >= 0 && x <= surface.Width() - w && y <= surface.Height() - h;
}

}  // namespace

Surface::Surface(int width, int height, std::int32_t backColour)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), backColour_(backColour),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToPixel(backColour))
{
}

void Surface::Clear()
{
    std::fill(pixels_.begin(), pixels_.end(), ToPixel(backColour_));
}

void Surface::SetBackColor(std::int32_t colour)
{
    backColour_ = colour;
    Clear();
}

std::uint32_t Surface::BackPixel() const
{
    return ToPixel(backColour_);
}

void Surface::ClearBlock(int x, int y, int w, int h)
{
    const Span columns = ClipSpan(x, w, width_);
    const Span rows = ClipSpan(y, h, height_);
    if (columns.Empty() || rows.Empty()) return;
    const std::uint32_t pixel = BackPixel();
    for (long long row = rows.begin; row < rows.end; ++row) {
        std::uint32_t* line = pixels_.data() + row * width_;
        std::fill(line + columns.begin, line + columns.end, pixel);
    }
}

void Surface::SetPixel(int x, int y, std::int32_t colour)
{
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        ToPixel(colour);
}

std::int32_t Surface::GetPixel(int x, int y) const
{
    if (x < 0 || x >= width_ || y < 0 || y >= height_) return -1;
    return ToColour(
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]);
}

void Surface::Present() const
{
    if (presentHook_) presentHook_(*this);
}

void BitBlt(Surface& destination, int x, int y, int w, int h, const Surface& source, int sx, int sy, RasterOp op)
{
    if (w <= 0 || h <= 0) return;
    // Drawing a sprite is nearly always a transfer wholly inside both surfaces between two of them: it
    // takes the short way. A surface onto itself takes the careful way below, which allows overlap.
    if (&destination != &source && BlockInside(destination, x, y, w, h) && BlockInside(source, sx, sy, w, h)) {
        std::uint32_t* to = destination.Bits() + static_cast<std::size_t>(y) * destination.Width() + x;
        const std::uint32_t* from = source.Bits() + static_cast<std::size_t>(sy) * source.Width() + sx;
        const auto toStride = static_cast<std::size_t>(destination.Width());
        const auto fromStride = static_cast<std::size_t>(source.Width());
        if (w == CellWidth) CombineInsideBlock<CellWidth>(to, toStride, from, fromStride, w, h, op);
        else CombineInsideBlock<0>(to, toStride, from, fromStride, w, h, op);
        return;
    }
    // The part of the destination that is written; a transfer wholly outside it costs nothing more.
    const Span columns = ClipSpan(x, w, destination.Width());
    const Span rows = ClipSpan(y, h, destination.Height());
    if (columns.Empty() || rows.Empty()) return;

    // Destination column dx takes source column dx + shiftX; only the source's own columns carry pixels.
    const long long shiftX = static_cast<long long>(sx) - x;
    const long long shiftY = static_cast<long long>(sy) - y;
    const long long litBegin = std::clamp(-shiftX, columns.begin, columns.end);
    const long long litEnd = std::clamp(source.Width() - shiftX, litBegin, columns.end);

    const long long destinationWidth = destination.Width();
    const long long sourceWidth = source.Width();
    for (long long row = rows.begin; row < rows.end; ++row) {
        std::uint32_t* line = destination.Bits() + row * destinationWidth;
        const long long sourceRow = row + shiftY;
        if (sourceRow < 0 || sourceRow >= source.Height()) {
            CombineBlack(line + columns.begin, static_cast<std::size_t>(columns.end - columns.begin), op);
            continue;
        }
        CombineBlack(line + columns.begin, static_cast<std::size_t>(litBegin - columns.begin), op);
        if (litEnd > litBegin) {
            CombineSpan(line + litBegin, source.Bits() + sourceRow * sourceWidth + litBegin + shiftX,
                        static_cast<std::size_t>(litEnd - litBegin), op);
        }
        CombineBlack(line + litEnd, static_cast<std::size_t>(columns.end - litEnd), op);
    }
}

}  // namespace corridane
