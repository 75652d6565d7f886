// Start-up builds the first quiz screen alone and shows it maximised, with
// the program's icon; a failure to show it reaches the untrapped-failure
// handling.

#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/toolkit/plannedfailures.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <memory>

// Every test row gets a registry of its own, so the counts of built and visible screens start
// again from nothing.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { m_registry = makeRegistry(); }
    void cleanup()
    {
        m_registry.reset();
        // A planned failure that no call used up would otherwise strike in the next test.
        toolkit::clearPlannedFailures();
    }

    void buildsAndShowsOnlyTheFirstQuiz();
    void getScreenBuildsOnce();
    void failedShowIsReported();
    void windowIcon_data();
    void windowIcon();
    void version();

private:
    std::unique_ptr<ScreenRegistry> m_registry;
};

void TestStartUp::buildsAndShowsOnlyTheFirstQuiz()
{
    // This confirms that making a registry builds no screen, so the count of one below comes from
    // the start-up call.
    QVERIFY(builtScreens().isEmpty());
    QVERIFY(!showStartUpScreen(*m_registry, mammalsQuiz).failed());
    QCOMPARE(builtScreens().size(), 1);
    const QList<Form *> visible = visibleScreens();
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first()->objectName(), QStringLiteral("Animals1"));
    QCOMPARE(visible.first()->windowTitle(), QStringLiteral("Однопроходные животные"));
    QVERIFY(visible.first()->isMaximized());
}

void TestStartUp::getScreenBuildsOnce()
{
    const auto first = m_registry->GetScreen("Animals2");
    QVERIFY(!first.status.failed());
    QVERIFY(!first.value->isVisible());
    // A second request returns the same form, so state kept in a screen survives further calls.
    QCOMPARE(m_registry->GetScreen("Animals2").value, first.value);
    QCOMPARE(builtScreens().size(), 1);
    const toolkit::Status unknown = m_registry->GetScreen("Animals9").status;
    QVERIFY(unknown.failed());
    // An unknown name is reported as a failed Build call with the name that was asked for, and the
    // count below shows that it adds no screen.
    QCOMPARE(failedCallOf(unknown), (FailedCall{toolkit::Call::Build, "Animals9"}));
    QCOMPARE(builtScreens().size(), 1);
}

void TestStartUp::failedShowIsReported()
{
    // The failure has to be planned before start-up, as it applies to the next Show of that
    // screen.
    toolkit::failNextCall(toolkit::Call::Show, QStringLiteral("Animals1"));
    const toolkit::Status shown = showStartUpScreen(*m_registry, mammalsQuiz);
    QVERIFY(shown.failed());
    QCOMPARE(failedCallOf(shown), (FailedCall{toolkit::Call::Show, "Animals1"}));
    QVERIFY(visibleScreens().isEmpty());
}

void TestStartUp::windowIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("drawing"); // the file that is installed for that size

    QTest::newRow("32 pixels") << 32 << QStringLiteral(ASSETS_DIR "/icon-32.xpm");
    QTest::newRow("16 pixels") << 16 << QStringLiteral(ASSETS_DIR "/icon-16.xpm");
}

void TestStartUp::windowIcon()
{
    QFETCH(int, size);
    QFETCH(QString, drawing);
    const QIcon icon = QApplication::windowIcon();
    // QIcon::pixmap() may scale a larger drawing down, so the size itself must be present before
    // the pictures are compared.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage installed(drawing);
    // Two null images are equal, so a wrong path could let the comparison pass without this check.
    QVERIFY(!installed.isNull());
    // Both pictures go to one format, so that only the pixels and their transparency decide.
    QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
             installed.convertToFormat(QImage::Format_ARGB32));
}

void TestStartUp::version()
{
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
