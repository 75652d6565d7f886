/*
 * Checks three conversions from stored units to what is shown: colour numbers to QColor, twips to
 * pixels and font points to pixels. Each test pairs a data function with a short body that makes
 * one call per row, so a new case needs only a new row. No state is shared and no screen is
 * involved.
 */
#include "app/toolkit/units.h"

#include <QTest>

class TestUnits : public QObject
{
    Q_OBJECT

private slots:
    void colour_data();
    void colour();
    void twips_data();
    void twips();
    void points_data();
    void points();
};

void TestUnits::colour_data()
{
    QTest::addColumn<uint>("stored");
    QTest::addColumn<QColor>("shown");

    QTest::newRow("dark red screen") << 0x00000080u << QColor(0x80, 0x00, 0x00);
    // Red is the low byte: 0x0080C0FF gives red FF, green C0 and blue 80. Reading it as RRGGBB
    // would swap red and blue.
    QTest::newRow("light orange label, not light blue") << 0x0080C0FFu << QColor(0xFF, 0xC0, 0x80);
    QTest::newRow("light green frame") << 0x0080FF80u << QColor(0x80, 0xFF, 0x80);
    QTest::newRow("green button") << 0x0000C000u << QColor(0x00, 0xC0, 0x00);
    QTest::newRow("right verdict") << 0x0000FF00u << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("wrong verdict") << 0x000000FFu << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("blue in the high byte") << 0x00FF0000u << QColor(0x00, 0x00, 0xFF);
}

void TestUnits::colour()
{
    QFETCH(uint, stored);
    QFETCH(QColor, shown);
    QCOMPARE(toQColor(stored), shown);
}

void TestUnits::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("an inch") << 1440 << 96;
    QTest::newRow("widest layout") << 14415 << 961;
    QTest::newRow("tallest layout") << 10695 << 713;
    // There are 15 twips to a pixel: 22 / 15 is 1.47 and gives 1, while 23 / 15 is 1.53 and gives
    // 2.
    QTest::newRow("rounds down below half a pixel") << 22 << 1;
    QTest::newRow("rounds up from half a pixel") << 23 << 2;
}

void TestUnits::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

void TestUnits::points_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");

    // A point is 4/3 of a pixel, so 9.75 points make exactly 13.
    QTest::newRow("9.75, not 10") << 9.75 << 13;
    QTest::newRow("12") << 12.0 << 16;
    QTest::newRow("18") << 18.0 << 24;
    QTest::newRow("20.25, not 20") << 20.25 << 27;
    QTest::newRow("24") << 24.0 << 32;
}

void TestUnits::points()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(pointsToPixels(points), pixels);
}

// The conversions need no application object, so none is created.
QTEST_APPLESS_MAIN(TestUnits)
#include "tst_units.moc"
