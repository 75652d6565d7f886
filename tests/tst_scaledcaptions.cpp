// At a device pixel ratio of 2 (this test runs with QT_SCALE_FACTOR=2) every
// option caption looks as at a ratio of 1, twice the size: letters twice as
// tall and the caption twice as wide, not one-size bitmap letters spread
// apart. At a ratio of 1 a caption is drawn in the face that its description
// names, at that face's own pixel size.

#include "app/toolkit/screenbuilder.h"
#include "app/toolkit/units.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// The bounding rectangle of whatever differs from the background inside the
// area, in the image's own pixels.
QRect inkIn(const QImage &image, const QRect &area, const QColor &background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgb() != background.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

int mostCommon(const std::map<int, int> &counts)
{
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// The height of the letters' body: from the row that most columns of ink
// reach up to, down to the row that most of them end on. Unlike the whole
// ink's height it leaves out descenders, which the bitmap face's Cyrillic
// letters lack, and accents.
int bodyHeight(const QImage &image, const QRect &ink, const QColor &background)
{
    std::map<int, int> tops;
    std::map<int, int> bottoms;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        int top = -1;
        int bottom = -1;
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            if (image.pixelColor(x, y).rgb() == background.rgb())
                continue;
            if (top < 0)
                top = y;
            bottom = y;
        }
        if (top >= 0) {
            ++tops[top];
            ++bottoms[bottom];
        }
    }
    return mostCommon(bottoms) - mostCommon(tops) + 1;
}

// Where the option's caption is drawn, beside its indicator.
QRect captionArea(const QRadioButton &option)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(&option);
    return option.style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, &option);
}

// The option drawn again, in the face and size that it has at a ratio of 1,
// into an image of that ratio.
QImage atRatioOne(QRadioButton &option, const FontDescription &description)
{
    QFont font(toQString(description.face));
    font.setPixelSize(pointsToPixels(description.points));
    option.setFont(font);
    QImage image(option.size(), QImage::Format_RGB32);
    option.render(&image);
    return image;
}

// Whether a length at a ratio of 2 is twice its length at 1, give or take
// that share of twice.
bool twice(int atTwo, int atOne, double share)
{
    return qAbs(atTwo - 2 * atOne) <= share * 2 * atOne;
}

} // namespace

class TestScaledCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionCaptionsTwiceTheSize_data() { addQuizRows(); }
    void optionCaptionsTwiceTheSize();
};

void TestScaledCaptions::initTestCase()
{
    setUpApplication();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestScaledCaptions::optionCaptionsTwiceTheSize()
{
    QFETCH(QString, screen);
    const ScreenDescription &description = screenNamed(screen).description;
    const std::unique_ptr<Form> form = buildScreen(description);
    QVERIFY(form);
    const QList<QRadioButton *> options = form->findChildren<QRadioButton *>();
    QCOMPARE(options.size(), 15);
    for (QRadioButton *option : options) {
        const QColor background = option->palette().color(option->backgroundRole());
        const QRect area = captionArea(*option);
        const QImage grabbed = option->grab().toImage();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        const QRect ink = inkIn(grabbed, QRect(area.topLeft() * 2, area.size() * 2), background);

        const ControlDescription *control = findDescription(description, option->objectName().toStdString());
        const QImage reference = atRatioOne(*option, control->Font);
        const QRect referenceInk = inkIn(reference, area, background);

        // Small letters of the outline stand-in stand a little taller, for
        // the same capitals, than the bitmap's; widths match closely.
        const int body = bodyHeight(grabbed, ink, background);
        const int referenceBody = bodyHeight(reference, referenceInk, background);
        QVERIFY2(twice(body, referenceBody, 0.2),
                 qPrintable(QStringLiteral("%1: letters %2 px tall, %3 px at a ratio of 1")
                                .arg(option->objectName()).arg(body).arg(referenceBody)));
        QVERIFY2(twice(ink.width(), referenceInk.width(), 0.1),
                 qPrintable(QStringLiteral("%1: caption %2 px wide, %3 px at a ratio of 1")
                                .arg(option->objectName()).arg(ink.width()).arg(referenceInk.width())));
    }
}

QTEST_MAIN(TestScaledCaptions)
#include "tst_scaledcaptions.moc"
