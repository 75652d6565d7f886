// The default handling of a failure that no handler traps, in a running
// event loop: the failure is written out, a message box tells the learner in
// Russian, and once it is closed the program ends with EXIT_FAILURE, whatever
// the closing of the box and of the windows brings.

#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/startup.h"
#include "app/toolkit/plannedfailures.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

class TestUntrappedFailure : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void failedSwitchEndsTheProgram_data();
    void failedSwitchEndsTheProgram();

private:
    std::unique_ptr<ScreenRegistry> m_registry;
    int m_quitEvents = 0;
};

// Counts the requests to quit that Qt itself posts, as when its last window
// closes: any of them could end the program with code 0.
bool TestUntrappedFailure::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::Quit)
        ++m_quitEvents;
    return false;
}

void TestUntrappedFailure::init()
{
    m_registry = makeRegistry();
    QVERIFY(!showStartUpScreen(*m_registry, mammalsQuiz).failed());
    m_quitEvents = 0;
    qApp->installEventFilter(this);
}

void TestUntrappedFailure::cleanup()
{
    qApp->removeEventFilter(this);
    m_registry.reset();
    toolkit::clearPlannedFailures();
}

void TestUntrappedFailure::failedSwitchEndsTheProgram_data()
{
    QTest::addColumn<toolkit::Call>("failingCall");
    QTest::addColumn<QString>("failingScreen");
    QTest::addColumn<QString>("message");

    // "Далее" on Animals1: with its Hide failed Animals1 stays visible behind
    // the message box; with the Show of Animals2 failed no screen is left.
    QTest::newRow("Hide of the source") << toolkit::Call::Hide << "Animals1"
                                        << "Ошибка выполнения: не удалось скрыть экран «Animals1».\nПрограмма будет закрыта.";
    QTest::newRow("Show of the target, no screen visible") << toolkit::Call::Show << "Animals2"
                                        << "Ошибка выполнения: не удалось показать экран «Animals2».\nПрограмма будет закрыта.";
}

void TestUntrappedFailure::failedSwitchEndsTheProgram()
{
    QFETCH(toolkit::Call, failingCall);
    QFETCH(QString, failingScreen);
    QFETCH(QString, message);

    Form *animals1 = m_registry->GetScreen("Animals1").value;
    QVERIFY(QTest::qWaitForWindowExposed(animals1));
    toolkit::failNextCall(failingCall, failingScreen);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("«%1»").arg(failingScreen)));

    QString shownMessage;
    QTimer boxCloser;
    connect(&boxCloser, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (box->icon() == QMessageBox::Critical)
                shownMessage = box->text();
            box->close();
        }
    });
    boxCloser.start(50);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(StillRunning); });
    guard.start(10000);

    QCOMPARE(exitCodeOfClick(*animals1, "Далее"), EXIT_FAILURE);
    QCOMPARE(shownMessage, message);
    QCOMPARE(m_quitEvents, 0);
    QCOMPARE(namesOf(visibleScreens()), QStringList());
}

QTEST_MAIN(TestUntrappedFailure)
#include "tst_untrappedfailure.moc"
