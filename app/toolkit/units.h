#pragma once

// The screen model's units and texts in Qt's terms. Lengths become logical
// pixels at 96 pixels per inch, so that Qt's high-DPI scaling keeps every
// layout right on any screen.

#include "app/toolkit/screenmodel.h"

#include <QColor>
#include <QString>

#include <string_view>

inline constexpr int TwipsPerInch = 1440;
inline constexpr int PointsPerInch = 72;
inline constexpr int PixelsPerInch = 96;

constexpr int twipsToPixels(int twips)
{
    return (twips * PixelsPerInch + TwipsPerInch / 2) / TwipsPerInch;
}

constexpr int pointsToPixels(double points)
{
    return int(points * PixelsPerInch / PointsPerInch + 0.5);
}

inline QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
