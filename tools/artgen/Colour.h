// Colour arithmetic for the pixel art: mixing, shading and clamping of opaque RGB values.
#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace corridane::colour {

inline int Clamp(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// An opaque colour from three channels, each clamped to 0..255.
inline QRgb Rgb(double r, double g, double b)
{
    return qRgb(Clamp(r), Clamp(g), Clamp(b));
}

// a when t = 0, b when t = 1.
inline QRgb Mix(QRgb a, QRgb b, double t)
{
    return Rgb(qRed(a) + (qRed(b) - qRed(a)) * t, qGreen(a) + (qGreen(b) - qGreen(a)) * t,
               qBlue(a) + (qBlue(b) - qBlue(a)) * t);
}

// Every channel multiplied by f.
inline QRgb Scale(QRgb c, double f)
{
    return Rgb(qRed(c) * f, qGreen(c) * f, qBlue(c) * f);
}

// Brighter towards white (t > 0) or darker towards black (t < 0).
inline QRgb Shade(QRgb c, double t)
{
    return t >= 0 ? Mix(c, qRgb(255, 255, 255), t) : Scale(c, 1.0 + t);
}

// Every channel moved by the same amount.
inline QRgb Offset(QRgb c, double d)
{
    return Rgb(qRed(c) + d, qGreen(c) + d, qBlue(c) + d);
}

inline constexpr QRgb Black = 0xFF000000u;
inline constexpr QRgb White = 0xFFFFFFFFu;

}  // namespace corridane::colour
