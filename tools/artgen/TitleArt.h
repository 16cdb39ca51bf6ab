// The title picture: the game's name in large bevelled lettering over a view into a maze, 640 by 480.
#pragma once

#include <QImage>
#include <QString>

namespace corridane {

class ArtSet;

class TitleArt {
public:
    static constexpr int Width = 640, Height = 480;
    // The hints at the foot of the picture, in white lettering two pixels a font pixel, one under the other.
    static constexpr const char* MenuHint = "CHOOSE A LEVEL FROM THE FILE MENU";
    static constexpr const char* KeysHint = "F1 KEYS AND HINTS   F2 LEVELS   CTRL+N PLAY";
    static constexpr int HintTop = 424, HintLineStep = 20;

    static QImage Make(const ArtSet& art);

    // The maze behind the title, also shown on the contact sheet.
    static QImage MazeView(const ArtSet& art);

private:
    // Large lettering: each font pixel a scale by scale block of gold, lit from the top left, with a dark
    // outline and a drop shadow.
    static void DrawLettering(QImage& image, const QString& text, int scale, int left, int top);
    // Darkens a horizontal band of the picture, fading out over fade pixels at its top and bottom.
    static void DarkenBand(QImage& image, int top, int bottom, int fade, double strength);
};

}  // namespace corridane
