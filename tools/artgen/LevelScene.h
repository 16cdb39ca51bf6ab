// A small maze drawn from the sprite sheets the way the game draws its view: floor, walls with their
// drop shadow, masked items, the exit marker and the player. Used for the title picture and the contact sheet.
#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>

namespace corridane {

class ArtSet;

class LevelScene {
public:
    // rows: one text line per maze row. Legend: '.' floor; 'a' to 'w' wall tiles 0 to 22; '1' to '8' the
    // doors and keys (blue door, blue key, red door, red key, green, yellow); 'C' crate; 'E' bomb;
    // 'P' diamond plate; 'X' exit (on floor); '@' the player, facing down.
    LevelScene(const ArtSet& art, QStringList rows, QRgb floor);

    // Draws the maze into a picture of the given size; the cell (0, 0) lands at (-originX, -originY).
    QImage Render(int width, int height, int originX, int originY) const;

private:
    void DrawCell(QImage& view, QChar code, int x, int y) const;

    const ArtSet& art_;
    QStringList rows_;
    QRgb floor_;
};

}  // namespace corridane
