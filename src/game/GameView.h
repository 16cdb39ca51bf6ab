// Drawing the pieces of one game frame onto the 640 by 480 game view from the sprite sheets.
#pragma once

#include "game/SpriteSheets.h"
#include "maze/CellGrid.h"
#include "maze/modMap.h"
#include "platform/Surface.h"

namespace corridane {

// Cell (c, r) is drawn at pixel (25 * c - MapX, 25 * r - MapY) of the view, MapX and MapY taken from the
// header passed in. GameView draws; it decides nothing about the game and changes no state but the view.
class GameView {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int CellSize = 25;

    // Draws on view from sheets; both must outlive the GameView.
    GameView(Surface& view, const SpriteSheets& sheets) : view_(view), sheets_(sheets) {}

    // Clears the view to the header's floor colour (which becomes its back colour) and draws every
    // revealed cell whose code is 0 or more, from the first visible column and row to 200: walls with their
    // black shadow, doors and boxes copied, keys and other items masked.
    void DrawBoard(const CellGrid& maze, const CellGrid& seen, const modMap& header);

    // The lit bomb on cell (bombX, bombY), revealed or not.
    void DrawLitBomb(const modMap& header, int bombX, int bombY);

    // Explosion frame k (0 to 4) on the nine cells around (sX, sY), those off the board included.
    void DrawExplosionFrame(const modMap& header, int k, int sX, int sY);

    // The exit marker on the header's exit cell when that cell is on the board and revealed.
    void DrawExitMarker(const CellGrid& seen, const modMap& header);

    // The figure on cell (playerX, playerY) facing intFacing (0 up, 1 right, 2 down, 3 left).
    void DrawPlayer(const modMap& header, int playerX, int playerY, int intFacing);

    // Shows the finished frame.
    void Present() { view_.Present(); }

private:
    Surface& view_;
    const SpriteSheets& sheets_;
};

}  // namespace corridane
