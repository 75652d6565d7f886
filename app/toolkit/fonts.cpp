#include "app/toolkit/fonts.h"

#include "app/toolkit/units.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QList>

namespace {

struct StandIn
{
    QString family;
    bool regularOnly = false;
    int stretch = QFont::AnyStretch;
};

// Wine's "MS Sans Serif" is a bitmap font of one size (13 px) and no bold, so
// bold text, and text that is not 13 device pixels tall (13 px text at a
// device pixel ratio of 2 is 26), takes the next family that draws it. For
// regular text that is Liberation Sans narrowed to 85 %, the bitmap's letter
// widths, so that at a ratio of 2 it looks as at 1, twice the size.
// Tahoma is drawn bold alone, and Wine's Tahoma Bold is its regular outlines
// spaced wider; so Tahoma too takes Liberation Sans.
const QList<StandIn> &standIns(const QString &face)
{
    static const QHash<QString, QList<StandIn>> table = {
        {QStringLiteral("MS Sans Serif"),
         {{QStringLiteral("MS Sans Serif"), true},
          {QStringLiteral("Liberation Sans"), true, 85},
          {QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Tahoma"), {{QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Arial Unicode MS"), {{QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Georgia"), {{QStringLiteral("DejaVu Serif")}}},
    };
    static const QList<StandIn> none;
    const auto found = table.constFind(face);
    return found == table.constEnd() ? none : *found;
}

const QString &lastFallback()
{
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

QFont fontOf(const FontDescription &description, const StandIn &standIn)
{
    QFont font(standIn.family);
    font.setStretch(standIn.stretch);
    font.setPixelSize(pointsToPixels(description.points));
    font.setWeight(QFont::Weight(int(description.weight)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikethrough);
    return font;
}

// Whether the font's family draws it, letters and pixel size, on the screens'
// devices, which have devicePixelRatio() pixels to a logical one. The font
// database tells this of an installed outline face without loading it; a
// bitmap face is asked, as the database gives its sizes in whole points only.
bool drawnAsAsked(const QFont &font, bool cyrillic)
{
    const QString family = font.family();
    if (cyrillic && !QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
        return false;
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    QFont device = font;
    device.setPixelSize(qRound(font.pixelSize() * qGuiApp->devicePixelRatio()));
    const QFontInfo drawn(device);
    return drawn.family() == family && drawn.pixelSize() == device.pixelSize();
}

QFont resolve(const FontDescription &description)
{
    const bool bold = description.weight != FontWeight::Normal;
    const bool cyrillic = description.charset == CyrillicCharset;
    for (const StandIn &standIn : standIns(toQString(description.face))) {
        if (bold && standIn.regularOnly)
            continue;
        if (QFont font = fontOf(description, standIn); drawnAsAsked(font, cyrillic))
            return font;
    }
    return fontOf(description, {lastFallback()});
}

} // namespace

void addWineMsSansSerif()
{
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
}

QFont toQFont(const FontDescription &description)
{
    static QHash<QString, QFont> resolved; // at the device pixel ratio of the first call
    const QString key = QStringLiteral("%1/%2/%3/%4%5%6/%7")
                            .arg(toQString(description.face))
                            .arg(description.points)
                            .arg(int(description.weight))
                            .arg(description.italic)
                            .arg(description.underline)
                            .arg(description.strikethrough)
                            .arg(description.charset);
    auto found = resolved.constFind(key);
    if (found == resolved.constEnd())
        found = resolved.insert(key, resolve(description));
    return *found;
}
