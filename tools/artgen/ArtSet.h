// Every generated picture of the game, made once and written to files.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace corridane {

class ArtSet {
public:
    // Draws all pictures.
    ArtSet();

    // Writes the sheets, HUD pictures, title.pic, icon.png and the theme icons (ThemeIconPath) into
    // folder, making the icons' folders. Returns the first file that could not be written, or an empty
    // text when all were.
    QString WriteAssets(const QString& folder) const;
    // Writes the contact sheet (every sprite at 4x and a rendered level) to path; same result as above.
    QString WriteContactSheet(const QString& path) const;

    QImage tileset, keys, items, special, man;
    QImage blue, red, green, yellow, bomb;
    QImage title, icon;
    // The icon at each of IconArt::ThemeSizes, in that order.
    std::vector<QImage> themeIcons;

    // Where the theme icon of size pixels lies in the assets folder, as in the hicolor theme's own layout.
    static QString ThemeIconPath(int size);
};

}  // namespace corridane
