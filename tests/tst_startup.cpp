// Start-up builds the first quiz screen alone and shows it maximised; a
// failure to show it reaches the untrapped-failure handling.

#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/toolkit/plannedfailures.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QTest>

#include <memory>

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init() { m_registry = makeRegistry(); }
    void cleanup()
    {
        m_registry.reset();
        toolkit::clearPlannedFailures();
    }

    void buildsAndShowsOnlyTheFirstQuiz();
    void getScreenBuildsOnce();
    void failedShowIsReported();
    void version();

private:
    std::unique_ptr<ScreenRegistry> m_registry;
};

void TestStartUp::buildsAndShowsOnlyTheFirstQuiz()
{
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
    QCOMPARE(m_registry->GetScreen("Animals2").value, first.value);
    QCOMPARE(builtScreens().size(), 1);
    const toolkit::Status unknown = m_registry->GetScreen("Animals9").status;
    QVERIFY(unknown.failed());
    QCOMPARE(failedCallOf(unknown), (FailedCall{toolkit::Call::Build, "Animals9"}));
    QCOMPARE(builtScreens().size(), 1);
}

void TestStartUp::failedShowIsReported()
{
    toolkit::failNextCall(toolkit::Call::Show, QStringLiteral("Animals1"));
    const toolkit::Status shown = showStartUpScreen(*m_registry, mammalsQuiz);
    QVERIFY(shown.failed());
    QCOMPARE(failedCallOf(shown), (FailedCall{toolkit::Call::Show, "Animals1"}));
    QVERIFY(visibleScreens().isEmpty());
}

void TestStartUp::version()
{
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
