// Every face that the screens name is drawn by an installed family at the
// stored size and weight, and that family has every character of the texts
// it draws.

#include "app/toolkit/fonts.h"
#include "app/toolkit/units.h"
#include "app/toolkit/screenbuilder.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

// One test checks the choice of family for given faces, sizes and weights; the other checks the
// real screens' controls for missing characters.
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void standIn_data();
    void standIn();
    void everyCaptionDrawn_data();
    void everyCaptionDrawn();
};

// The family depends on the weight as well as the face: MS Sans Serif at 9.75 points keeps its own
// family when normal and gets another when bold. At 96 dots an inch the sizes are whole pixels:
// 9.75 × 96 / 72 = 13 and 20.25 × 96 / 72 = 27.
void TestFonts::standIn_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");

    QTest::newRow("options: Wine's bitmap MS Sans Serif") << "MS Sans Serif" << 9.75 << false << "MS Sans Serif";
    QTest::newRow("frame captions: no bitmap bold") << "MS Sans Serif" << 9.75 << true << "Liberation Sans";
    QTest::newRow("library texts") << "MS Sans Serif" << 12.0 << true << "Liberation Sans";
    QTest::newRow("navigation labels") << "MS Sans Serif" << 18.0 << true << "Liberation Sans";
    QTest::newRow("verdicts of Animals3") << "MS Sans Serif" << 24.0 << true << "Liberation Sans";
    QTest::newRow("buttons: Wine's Tahoma has no real bold") << "Tahoma" << 20.25 << true << "Liberation Sans";
    QTest::newRow("verdicts of Animals1") << "Arial Unicode MS" << 20.25 << true << "Liberation Sans";
    QTest::newRow("verdicts of Animals2") << "Georgia" << 20.25 << true << "DejaVu Serif";
}

void TestFonts::standIn()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    const std::string faceName = face.toStdString();
    const FontDescription description{faceName, points,
                                      bold ? FontWeight::Bold : FontWeight::Normal};
    // QFontInfo tells which font was really matched, while a QFont would only repeat what was
    // asked for.
    const QFontInfo drawn(toQFont(description));
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.pixelSize(), pointsToPixels(points));
    QCOMPARE(drawn.bold(), bold);
}

void TestFonts::everyCaptionDrawn_data()
{
    addScreenRows();
}

void TestFonts::everyCaptionDrawn()
{
    QFETCH(QString, screen);
    const ScreenDescription &description = screenNamed(screen).description;
    // Built straight from the description and never shown, since the fonts are set without it; the
    // form is freed at the end of each row.
    const std::unique_ptr<Form> form = buildScreen(description);
    QVERIFY(form);
    for (const ControlDescription &control : description.controls) {
        // A picture draws no text.
        if (control.kind == ControlKind::Image)
            continue;
        QWidget *widget = form->control<QWidget>(control.name);
        // A control that starts hidden is taken for a verdict label. Its text comes later, so the
        // characters of both verdicts are tried in place of its caption.
        const bool verdict = !control.Visible;
        const QString text = verdict ? QStringLiteral("Верно!Неверно!") : toQString(control.Caption);
        const QFontMetrics metrics(widget->font());
        // Goes by UTF-16 units, which is enough for Cyrillic, where each letter is one unit. An
        // empty caption passes with nothing to check.
        for (const QChar character : text)
            QVERIFY2(metrics.inFont(character),
                     qPrintable(QStringLiteral("%1 in %2 (%3)").arg(character, widget->objectName(),
                                                                    QFontInfo(widget->font()).family())));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
