// Loading the sprite sheets from PNG pictures, checking each one's size.
#include "sprites/SpriteSheetLoader.h"

#include <QImageReader>
#include <QStringList>

#include <utility>

namespace corridane {

namespace {

struct SheetEntry {
    const char* name;
    Surface SpriteSheets::*member;
};

constexpr SheetEntry Sheets[] = {
    {"picTileset", &SpriteSheets::picTileset}, {"picKeys", &SpriteSheets::picKeys},
    {"picItems", &SpriteSheets::picItems},     {"picSpecial", &SpriteSheets::picSpecial},
    {"picMan", &SpriteSheets::picMan},
};

QString SizeText(int width, int height)
{
    return QStringLiteral("%1 by %2").arg(width).arg(height);
}

}  // namespace

SpriteSheetLoader::SpriteSheetLoader(QString folder) : folder_(std::move(folder)) {}

QString SpriteSheetLoader::Load(SpriteSheets& sheets) const
{
    // Every sheet goes into a fresh set first, which holds the sizes they must have, so a failure
    // leaves the caller's sheets untouched.
    SpriteSheets loaded;
    QStringList errors;
    for (const auto& [name, member] : Sheets) {
        const QString error = LoadSheet(QString::fromLatin1(name), loaded.*member);
        if (!error.isEmpty()) errors << error;
    }
    if (!errors.isEmpty()) return errors.join(QLatin1Char('\n'));
    sheets = std::move(loaded);
    return {};
}

QString SpriteSheetLoader::LoadSheet(const QString& name, Surface& target) const
{
    const QString fileName = name + QStringLiteral(".png");
    QImageReader reader(folder_ + QLatin1Char('/') + fileName);
    const QImage image = reader.read();
    if (image.isNull()) {
        return QStringLiteral("Cannot load the sprite sheet %1 from %2: %3.")
            .arg(fileName, folder_, reader.errorString());
    }
    if (image.width() != target.Width() || image.height() != target.Height()) {
        return QStringLiteral("The sprite sheet %1 is %2 pixels; it must be %3 pixels.")
            .arg(fileName, SizeText(image.width(), image.height()), SizeText(target.Width(), target.Height()));
    }
    target = ToSurface(image);
    return {};
}

Surface SpriteSheetLoader::ToSurface(const QImage& image)
{
    // RGB32 rows are 0xffRRGGBB words: the surface's own layout once the top byte is cleared.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    std::uint32_t* pixel = surface.Bits();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) *pixel++ = line[x] & 0x00FFFFFFu;
    }
    return surface;
}

}  // namespace corridane
