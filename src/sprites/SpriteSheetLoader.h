// Loading the five sprite sheets from PNG pictures into the surfaces that the views draw from.
#pragma once

#include "game/SpriteSheets.h"
#include "platform/Surface.h"

#include <QImage>
#include <QString>

namespace corridane {

class SpriteSheetLoader {
public:
    // The folder of the program's own sheets, compiled in as Qt resources.
    static constexpr const char* ResourceFolder = ":/sprites";

    // Reads each sheet from folder + "/" + its name + ".png"; folder is a resource path like
    // ResourceFolder or a folder on disk.
    explicit SpriteSheetLoader(QString folder = QString::fromLatin1(ResourceFolder));

    // Fills sheets with all five pictures and returns an empty text. When a sheet is missing, is not a
    // picture or does not have its size, returns a message naming each such sheet (with the size found and
    // the size it must have) and leaves sheets as they were.
    QString Load(SpriteSheets& sheets) const;

    // The picture as a surface of the same size, colour for colour; any alpha channel is dropped.
    static Surface ToSurface(const QImage& image);

private:
    // Reads one sheet into target, which holds the size it must have; returns an error text or nothing.
    QString LoadSheet(const QString& name, Surface& target) const;

    QString folder_;
};

}  // namespace corridane
