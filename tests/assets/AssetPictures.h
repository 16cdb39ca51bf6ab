// Loading the committed pictures for the asset tests, and small pixel helpers.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace corridane::test {

// The committed picture assets/<name>, converted to 32-bit RGB; a null image when it cannot be read.
inline QImage LoadAsset(const QString& name)
{
    QImage image(QStringLiteral(CORRIDANE_ASSETS_DIR "/") + name);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The sizes of the program's icon in the desktop's hicolor theme.
inline constexpr int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The theme icon of size pixels, as named under assets/ (the theme's own layout).
inline QString ThemeIconName(int size)
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/corridane.png").arg(size);
}

// The pixel as 0xRRGGBB, without alpha.
inline unsigned Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

inline constexpr unsigned Black = 0x000000u;
inline constexpr unsigned White = 0xFFFFFFu;

inline bool IsGrey(unsigned rgb)
{
    return qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb);
}

}  // namespace corridane::test
