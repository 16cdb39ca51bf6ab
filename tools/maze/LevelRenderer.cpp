// Drawing a level through GameView onto a surface as large as the used part of the board.
#include "LevelRenderer.h"

#include "game/GameState.h"
#include "game/GameView.h"
#include "maze/modMap.h"

#include <algorithm>
#include <memory>

namespace corridane {
namespace {

// A rectangle of board cells, both corners included.
struct CellBox {
    // A box starts empty: left and top lie past the board and right and bottom are -1, so the
    // first Include sets all four.
    int left = CellGrid::Size, top = CellGrid::Size, right = -1, bottom = -1;

    void Include(int x, int y)
    {
        // Off-board points, such as an entrance at -1, are ignored.
        if (!CellGrid::OnBoard(x, y)) return;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    void Grow()
    {
        // Grow adds a one-cell margin on each side, clamped to the board edges.
        left = std::max(left - 1, 0);
        top = std::max(top - 1, 0);
        right = std::min(right + 1, CellGrid::Size - 1);
        bottom = std::min(bottom + 1, CellGrid::Size - 1);
    }
};

CellBox UsedPart(const LevelData& level)
{
    CellBox box;
    for (int x = 0; x < CellGrid::Size; ++x) {
        for (int y = 0; y < CellGrid::Size; ++y) {
            // Codes of 0 or more are anything but floor; every negative code is floor.
            if (*level.Cells.At(x, y) >= 0) box.Include(x, y);
        }
    }
    box.Include(level.Header.EntranceX, level.Header.EntranceY);
    box.Include(level.Header.ExitX, level.Header.ExitY);
    // When nothing was included, cell 0,0 is used, so after Grow the picture is at least 2 by 2
    // cells.
    if (box.right < 0) box.Include(0, 0);
    box.Grow();
    return box;
}

CellGrid Revealed(const LevelData& level, bool fog)
{
    // Without fog every cell starts revealed. With fog all start hidden and only the 3 by 3 block
    // around the entrance is set.
    CellGrid seen(fog ? 0 : True16);
    if (fog) {
        for (int x = level.Header.EntranceX - 1; x <= level.Header.EntranceX + 1; ++x) {
            for (int y = level.Header.EntranceY - 1; y <= level.Header.EntranceY + 1; ++y) seen.Set(x, y, True16);
        }
    }
    return seen;
}

QImage ToImage(const Surface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        // Each Surface row is Width contiguous pixels. The alpha byte is forced to 0xff as
        // Format_RGB32 expects.
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const std::uint32_t* pixels = surface.Bits() + static_cast<std::size_t>(y) * surface.Width();
        std::transform(pixels, pixels + surface.Width(), line, [](std::uint32_t rgb) { return 0xff000000u | rgb; });
    }
    return image;
}

}  // namespace

QImage LevelRenderer::Render(const LevelData& level, const SpriteSheets& sheets, bool fog)
{
    const CellBox box = UsedPart(level);
    auto game = std::make_unique<modGame>(std::filesystem::path());
    game->Maze.Cells() = level.Cells.Cells();
    modMap header(*game);
    header.Header = level.Header;
    // The view's origin is moved to the box's top-left corner in pixels; for example, box.left 3
    // gives MapX = 3 * CellSize.
    header.MapX = static_cast<std::int16_t>(box.left * GameView::CellSize);
    header.MapY = static_cast<std::int16_t>(box.top * GameView::CellSize);

    Surface surface((box.right - box.left + 1) * GameView::CellSize, (box.bottom - box.top + 1) * GameView::CellSize);
    GameView view(surface, sheets);
    const CellGrid seen = Revealed(level, fog);
    // The board is drawn first, then the exit marker, then the player on top.
    view.DrawBoard(game->Maze, seen, header);
    view.DrawExitMarker(seen, header);
    view.DrawPlayer(header, level.Header.EntranceX, level.Header.EntranceY, Facing::Down);
    return ToImage(surface);
}

}  // namespace corridane
