#include "app/fonts.h"

#include "app/qtconvert.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QList>

namespace {

struct StandIn
{
    QString family;
    // When set, draws() turns the family down for every weight other than Normal.
    bool regularOnly = false;
};

// Wine's "MS Sans Serif" is a bitmap font of one size (13 px) and no bold, and
// Wine's Tahoma Bold is its regular outlines spaced wider; so bold text, and
// text of another size, takes the next family that draws it.
const QList<StandIn> &standIns(const QString &face)
{
    static const QHash<QString, QList<StandIn>> table = {
        {QStringLiteral("MS Sans Serif"),
         {{QStringLiteral("MS Sans Serif"), true}, {QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Tahoma"), {{QStringLiteral("Tahoma"), true}, {QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Arial Unicode MS"), {{QStringLiteral("Liberation Sans")}}},
        {QStringLiteral("Georgia"), {{QStringLiteral("DejaVu Serif")}}},
    };
    // Static, so that the reference returned for an unknown face stays valid; the empty list sends
    // familyFor straight to its last fallback.
    static const QList<StandIn> none;
    const auto found = table.constFind(face);
    return found == table.constEnd() ? none : *found;
}

const QString &lastFallback()
{
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

bool draws(const StandIn &standIn, int pixelSize, bool bold, bool cyrillic)
{
    if (bold && standIn.regularOnly)
        return false;
    QFont font(standIn.family);
    font.setPixelSize(pixelSize);
    const QFontInfo drawn(font);
    // QFontInfo describes the font that Qt matched, not the one asked for, so a missing family or
    // an unavailable bitmap size shows up here as a difference.
    return drawn.family() == standIn.family && drawn.pixelSize() == pixelSize
           && (!cyrillic
               || QFontDatabase::writingSystems(standIn.family).contains(QFontDatabase::Cyrillic));
}

QString familyFor(const FontDescription &description, int pixelSize)
{
    const QString face = toQString(description.face);
    const bool bold = description.weight != FontWeight::Normal;
    const bool cyrillic = description.charset == CyrillicCharset;
    static QHash<QString, QString> resolved;
    // The key holds everything that draws() depends on: bold Cyrillic Tahoma at 13 pixels is
    // cached under Tahoma/13/1/1. Italic, underline and strikethrough play no part in the choice.
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(face).arg(pixelSize).arg(bold).arg(cyrillic);
    if (const auto found = resolved.constFind(key); found != resolved.constEnd())
        return *found;

    QString family = lastFallback();
    for (const StandIn &standIn : standIns(face)) {
        if (draws(standIn, pixelSize, bold, cyrillic)) {
            family = standIn.family;
            break;
        }
    }
    resolved.insert(key, family);
    return family;
}

} // namespace

void addWineFonts()
{
    // A file that cannot be loaded is passed over; draws() later finds out whether the family
    // exists.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

QFont toQFont(const FontDescription &description)
{
    const int pixelSize = pointsToPixels(description.points);
    QFont font(familyFor(description, pixelSize));
    font.setPixelSize(pixelSize);
    // The cast relies on FontWeight using the same numbers as QFont::Weight.
    font.setWeight(QFont::Weight(int(description.weight)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikethrough);
    return font;
}
