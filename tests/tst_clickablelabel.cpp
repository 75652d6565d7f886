// A label clicks on a left-button press and release both inside it, as a
// button does; a release outside it, or another button, clicks nothing.

#include "app/toolkit/clickablelabel.h"

#include <QSignalSpy>
#include <QTest>

class TestClickableLabel : public QObject
{
    Q_OBJECT

private slots:
    void click_data();
    void click();
};

// Points are in the label's own coordinates. It is 100 by 40, so (99, 39) is the last pixel
// inside, while x = 100 and y = 40 are the first ones outside.
void TestClickableLabel::click_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("press and release inside") << Qt::LeftButton << QPoint(10, 10) << QPoint(90, 30) << 1;
    QTest::newRow("on the corners") << Qt::LeftButton << QPoint(0, 0) << QPoint(99, 39) << 1;
    QTest::newRow("released just right of it") << Qt::LeftButton << QPoint(50, 20) << QPoint(100, 20) << 0;
    QTest::newRow("released just below it") << Qt::LeftButton << QPoint(50, 20) << QPoint(50, 40) << 0;
    QTest::newRow("released far away") << Qt::LeftButton << QPoint(50, 20) << QPoint(-300, -5) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(50, 20) << QPoint(50, 20) << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << QPoint(50, 20) << QPoint(50, 20) << 0;
}

void TestClickableLabel::click()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    QWidget window;
    ClickableLabel label(QStringLiteral("Далее"), &window);
    // Set 20 pixels into the window, so the points just right of and just below the label still
    // fall on the window.
    label.setGeometry(20, 20, 100, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy counts only from its creation, so it must exist before the first press.
    QSignalSpy clicked(&label, &ClickableLabel::clicked);

    QTest::mousePress(&label, button, {}, pressAt);
    // The release goes to the label even when its point lies outside, as it does for a real press,
    // which grabs the mouse.
    QTest::mouseRelease(&label, button, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);

    // A release alone, with no press before it, never clicks.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(50, 20));
    // In the rows released outside, this also shows that the earlier press was forgotten.
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestClickableLabel)
#include "tst_clickablelabel.moc"
