// Makes all pictures and writes them as PNG files.
#include "ArtSet.h"

#include "ContactSheet.h"
#include "HudArt.h"
#include "IconArt.h"
#include "ItemsArt.h"
#include "KeysArt.h"
#include "ManArt.h"
#include "SpecialArt.h"
#include "TilesetArt.h"
#include "TitleArt.h"

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace corridane {

// The title is drawn in the body, after every member in the initialiser list is built, because
// TitleArt::Make is handed the whole set. The title is declared before the icon, so drawing it in
// the initialiser list would run before the icon exists.
ArtSet::ArtSet()
    : tileset(TilesetArt::Make()), keys(KeysArt::Make()), items(ItemsArt::Make()), special(SpecialArt::Make()),
      man(ManArt::Make()), blue(HudArt::KeyIndicator(0)), red(HudArt::KeyIndicator(1)), green(HudArt::KeyIndicator(2)),
      yellow(HudArt::KeyIndicator(3)), bomb(HudArt::BombIcon()), icon(IconArt::Make(IconArt::WindowSize))
{
    title = TitleArt::Make(*this);
    // The theme icons follow the order of IconArt::ThemeSizes, and WriteAssets relies on that
    // order to pair index i with ThemeSizes.at(i).
    for (const int size : IconArt::ThemeSizes) themeIcons.push_back(IconArt::Make(size));
}

QString ArtSet::WriteAssets(const QString& folder) const
{
    const QDir dir(folder);
    // These entries point at this object's own members, so they stay valid for the whole call.
    const std::vector<std::pair<QString, const QImage*>> files = {
        {"picTileset.png", &tileset}, {"picKeys.png", &keys}, {"picItems.png", &items}, {"picSpecial.png", &special},
        {"picMan.png", &man},         {"picBlue.png", &blue}, {"picRed.png", &red},     {"picGreen.png", &green},
        {"picYellow.png", &yellow},   {"picBomb.png", &bomb},
    };
    // Writing stops at the first failure and returns that path. Files written before it stay on
    // disk.
    for (const auto& [name, image] : files) {
        // Sheets are 24-bit pictures: no alpha channel in the files.
        if (!image->convertToFormat(QImage::Format_RGB888).save(dir.filePath(name), "PNG")) return dir.filePath(name);
    }
    // The title picture is a PNG under the name the game asks for; it is recognised by its content.
    if (!title.convertToFormat(QImage::Format_RGB888).save(dir.filePath("title.pic"), "PNG"))
        return dir.filePath("title.pic");
    // The window icon is saved in its own format, without the RGB888 conversion that the sheets
    // get.
    if (!icon.save(dir.filePath("icon.png"), "PNG")) return dir.filePath("icon.png");
    for (std::size_t i = 0; i < themeIcons.size(); ++i) {
        const QString path = dir.filePath(ThemeIconPath(IconArt::ThemeSizes.at(i)));
        // mkpath makes every missing folder in the nested path. A failure there or in the save
        // returns the icon's path.
        if (!QDir().mkpath(QFileInfo(path).path()) || !themeIcons[i].save(path, "PNG")) return path;
    }
    return {};
}

QString ArtSet::ThemeIconPath(int size)
{
    // Both %1 markers take the same argument, so size 48 gives
    // icons/hicolor/48x48/apps/corridane.png.
    return QStringLiteral("icons/hicolor/%1x%1/apps/corridane.png").arg(size);
}

QString ArtSet::WriteContactSheet(const QString& path) const
{
    // An empty text means success and the path means failure, as in WriteAssets.
    return ContactSheet::Make(*this).convertToFormat(QImage::Format_RGB888).save(path, "PNG") ? QString() : path;
}

}  // namespace corridane
