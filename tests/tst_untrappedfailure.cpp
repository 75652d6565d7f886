// The default handling of a failure that no handler traps, in a running
// event loop: the failure is written out, a message box tells the learner,
// and once it is closed the program ends with EXIT_FAILURE.

#include "app/project.h"
#include "app/screenregistry.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(toolkit::Call)

namespace {

// What the event loop returns when nothing ended it.
constexpr int stillRunning = 99;

} // namespace

class TestUntrappedFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void failedSwitchEndsTheProgram_data();
    void failedSwitchEndsTheProgram();

private:
    std::unique_ptr<ScreenRegistry> m_registry;
};

void TestUntrappedFailure::init()
{
    m_registry = std::make_unique<ScreenRegistry>(mammalsQuiz);
    QVERIFY(!showStartUpScreen(*m_registry, mammalsQuiz).failed());
}

void TestUntrappedFailure::cleanup()
{
    m_registry.reset();
    toolkit::clearPlannedFailures();
}

void TestUntrappedFailure::failedSwitchEndsTheProgram_data()
{
    QTest::addColumn<toolkit::Call>("failingCall");
    QTest::addColumn<QString>("failingScreen");

    // "Далее" on Animals1: with its Hide failed Animals1 stays visible behind
    // the message box; with the Show of Animals2 failed no screen is left.
    QTest::newRow("Hide of the source") << toolkit::Call::Hide << "Animals1";
    QTest::newRow("Show of the target") << toolkit::Call::Show << "Animals2";
}

void TestUntrappedFailure::failedSwitchEndsTheProgram()
{
    QFETCH(toolkit::Call, failingCall);
    QFETCH(QString, failingScreen);

    Form *animals1 = m_registry->GetScreen("Animals1").value;
    QVERIFY(QTest::qWaitForWindowExposed(animals1));
    toolkit::failNextCall(failingCall, failingScreen);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(failingScreen));

    bool boxShown = false;
    QTimer boxCloser;
    connect(&boxCloser, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxShown = box->icon() == QMessageBox::Critical;
            box->close();
        }
    });
    boxCloser.start(50);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(stillRunning); });
    guard.start(10000);

    QTimer::singleShot(0, animals1, [animals1] { clickControl(*animals1, "Далее"); });
    QCOMPARE(QApplication::exec(), EXIT_FAILURE);
    QVERIFY(boxShown);
}

QTEST_MAIN(TestUntrappedFailure)
#include "tst_untrappedfailure.moc"
