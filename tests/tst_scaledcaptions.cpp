// At a device pixel ratio of 2 (this test runs with QT_SCALE_FACTOR=2) every
// option caption is drawn at twice its logical size: its letters are twice
// as tall as the font's logical letters, not a one-size bitmap spread apart.

#include "app/toolkit/screenbuilder.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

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

// Where the option's caption is drawn, beside its indicator.
QRect captionArea(const QRadioButton &option)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(&option);
    return option.style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, &option);
}

} // namespace

class TestScaledCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void optionCaptionsTwiceAsTall_data() { addQuizRows(); }
    void optionCaptionsTwiceAsTall();
};

void TestScaledCaptions::initTestCase()
{
    setUpApplication();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestScaledCaptions::optionCaptionsTwiceAsTall()
{
    QFETCH(QString, screen);
    const std::unique_ptr<Form> form = buildScreen(screenNamed(screen).description);
    QVERIFY(form);
    const QList<QRadioButton *> options = form->findChildren<QRadioButton *>();
    QCOMPARE(options.size(), 15);
    for (QRadioButton *option : options) {
        const QImage image = option->grab().toImage();
        QCOMPARE(image.devicePixelRatio(), 2.0);
        const QRect area = captionArea(*option);
        const QRect ink = inkIn(image, QRect(area.topLeft() * 2, area.size() * 2),
                                option->palette().color(option->backgroundRole()));
        const int logical = option->fontMetrics().tightBoundingRect(option->text()).height();
        QVERIFY2(qAbs(ink.height() - 2 * logical) <= 2,
                 qPrintable(QStringLiteral("%1: ink %2 px tall, logical letters %3 px")
                                .arg(option->objectName()).arg(ink.height()).arg(logical)));
    }
}

QTEST_MAIN(TestScaledCaptions)
#include "tst_scaledcaptions.moc"
