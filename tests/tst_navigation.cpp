// The navigation labels of the four screens: where each click leads, which
// screens exist afterwards, that a screen comes back as it was left, the
// order of the two steps of a switch, and what a failed step leaves behind.

#include "app/failurepolicy.h"
#include "app/mammalsquiz.h"
#include "app/screenregistry.h"
#include "app/toolkit/plannedfailures.h"
#include "app/startup.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <span>

namespace {

// Null covers both no visible screen and several, so a caller that needs to tell them apart has to
// look at visibleScreens() itself.
Form *onlyVisibleScreen()
{
    const QList<Form *> visible = visibleScreens();
    return visible.size() == 1 ? visible.first() : nullptr;
}

// Gives UTF-8, the form in which the Cyrillic control names can be looked up. The result is a
// string of its own, and a view of it lasts only as long as that string does.
std::string controlName(const QString &control)
{
    return control.toStdString();
}

// Clicks each label in turn on the screen that is visible at that moment.
void walk(const QStringList &labels)
{
    // A failed check returns from this function alone, and the calling test would carry on.
    // Callers that go on to use the screen ask QTest::currentTestFailed() afterwards. An empty
    // list clicks nothing and stays on the current screen.
    for (const QString &label : labels) {
        Form *screen = onlyVisibleScreen();
        QVERIFY2(screen, qPrintable(QStringLiteral("no single visible screen before %1").arg(label)));
        // The window may have been shown by the previous click a moment ago and must be exposed
        // before it is clicked.
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QVERIFY(clickControl(*screen, controlName(label)));
    }
}

// Finds the questions by the screen's object name, so it works for the quizzes and relies on that
// name being the one in their table. The span refers to the table and copies nothing.
std::span<const Question> questionsOn(const Form &screen)
{
    return screenNamed(screen.objectName()).questions;
}

// Questions 1 and 4 answered right, 2 and 5 wrong, 3 left open, then checked.
void answerAndCheck(Form &screen)
{
    // Needs at least five questions. Indices 0, 1, 3 and 4 are used, and index 2 stays open on
    // purpose.
    const auto questions = questionsOn(screen);
    const auto wrongOption = [](const Question &question) {
        // Takes the first option that is not the right one: if the right option comes first, the
        // second is chosen. The result is used without a check, so each question needs at least
        // one wrong option.
        return *std::find_if(question.options.begin(), question.options.end(),
                             [&](std::string_view option) { return option != question.rightOption; });
    };
    for (std::string_view option : {questions[0].rightOption, wrongOption(questions[1]),
                                    questions[3].rightOption, wrongOption(questions[4])})
        QVERIFY(clickControl(screen, option));
    // Has to come after the options, since it checks the answers given so far. The open question
    // then counts as wrong, which makes two right and three wrong.
    QVERIFY(clickControl(screen, "Command1"));
}

} // namespace

// Apart from running the tests, this object is an event filter on the application for those that
// call startRecordingSteps(). Each test row starts with a new registry on Animals1.
class TestNavigation : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void navigationLabel_data();
    void navigationLabel();
    void stateKept_data();
    void stateKept();
    void backAndForthBuildsNothingMore_data();
    void backAndForthBuildsNothingMore();
    void orderOfSteps_data();
    void orderOfSteps();
    void failedStep_data();
    void failedStep();

private:
    void startRecordingSteps();

    std::unique_ptr<ScreenRegistry> m_registry;
    // Failures that no handler trapped, in the order of their arrival. Tests compare the list
    // themselves, because failedStep() expects an entry in it.
    FailedCalls m_untrapped;
    QStringList m_steps;
    // Names of the screens already known to exist, so that the first event of any other screen can
    // be taken as its build.
    QSet<QString> m_seenScreens;
};

// Records the shows and hides of the screens' windows, and each screen's
// build: its first event comes while the builder adds its controls.
bool TestNavigation::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of every object in the application. The cast is null for those
    // that are not screens, and they are passed over.
    const auto *screen = qobject_cast<const Form *>(watched);
    if (!screen || !screen->isWindow())
        return false;
    const QString name = screen->objectName();
    // Must come before the checks for show and hide, so that a new screen is recorded as built
    // first even if its first event were the show itself.
    if (!m_seenScreens.contains(name)) {
        m_seenScreens.insert(name);
        m_steps << QStringLiteral("build ") + name;
    }
    // Spontaneous events come from the window system, for example when a window is minimised. They
    // are no steps of the program and would disturb the recorded order.
    if (event->type() == QEvent::Show && !event->spontaneous())
        m_steps << QStringLiteral("show ") + name;
    if (event->type() == QEvent::Hide && !event->spontaneous())
        m_steps << QStringLiteral("hide ") + name;
    // False passes the event on to its receiver, so recording does not change what the screens do.
    return false;
}

void TestNavigation::startRecordingSteps()
{
    const QStringList built = namesOf(builtScreens());
    // Without the screens built so far, the next event of an old screen would be recorded as a
    // build. The set is filled before the filter is installed for the same reason.
    m_seenScreens = QSet<QString>(built.begin(), built.end());
    m_steps.clear();
    qApp->installEventFilter(this);
}

// Every test starts where the program starts, and catches what reaches the
// untrapped-failure handling instead of ending.
void TestNavigation::init()
{
    m_untrapped.clear();
    // Set before start-up, so that a failure there is caught as well. The handler keeps a pointer
    // to this object until cleanup() replaces it.
    setUntrappedFailureHandler(
        [this](const toolkit::Status &failure) { m_untrapped << failedCallOf(failure); });
    m_registry = makeRegistry();
    QVERIFY(!showStartUpScreen(*m_registry, mammalsQuiz).failed());
    QVERIFY(QTest::qWaitForWindowExposed(onlyVisibleScreen()));
}

void TestNavigation::cleanup()
{
    // Goes first, so that the hiding and closing of screens while the registry is destroyed is not
    // recorded. Qt ignores the call when no filter was installed, which is the case for most
    // tests.
    qApp->removeEventFilter(this);
    m_registry.reset();
    toolkit::clearPlannedFailures();
    setUntrappedFailureHandler({});
}

void TestNavigation::navigationLabel_data()
{
    QTest::addColumn<QStringList>("road"); // clicked from start-up to reach the label's screen
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown"); // empty: the label ends the program
    QTest::addColumn<QStringList>("built");

    const QStringList toAnimals2 = {"Далее"};
    const QStringList toAnimals3 = {"Далее", "Далее"};
    const QStringList toLibrary = {"Библиотека"};
    // Ends on the library with all four screens built and the three quizzes hidden, so the row
    // that uses it shows that hidden windows do not keep the program from ending.
    const QStringList everywhere = {"Далее", "Далее", "вбиблиотеку"};
    const QStringList all = {"Animals1", "Animals2", "Animals3", "biblioteka"};

    QTest::newRow("Animals1 Библиотека") << QStringList() << "Animals1" << "Библиотека" << "biblioteka" << QStringList{"Animals1", "biblioteka"};
    QTest::newRow("Animals1 Далее") << QStringList() << "Animals1" << "Далее" << "Animals2" << QStringList{"Animals1", "Animals2"};
    QTest::newRow("Animals1 Выход right after start-up") << QStringList() << "Animals1" << "Выход" << "" << QStringList{"Animals1"};
    QTest::newRow("Animals2 вбиблиотеку") << toAnimals2 << "Animals2" << "вбиблиотеку" << "biblioteka" << QStringList{"Animals1", "Animals2", "biblioteka"};
    QTest::newRow("Animals2 назад") << toAnimals2 << "Animals2" << "назад" << "Animals1" << QStringList{"Animals1", "Animals2"};
    QTest::newRow("Animals2 Далее") << toAnimals2 << "Animals2" << "Далее" << "Animals3" << QStringList{"Animals1", "Animals2", "Animals3"};
    QTest::newRow("Animals2 Out") << toAnimals2 << "Animals2" << "Out" << "" << QStringList{"Animals1", "Animals2"};
    QTest::newRow("Animals3 вбиблиотеку") << toAnimals3 << "Animals3" << "вбиблиотеку" << "biblioteka" << all;
    QTest::newRow("Animals3 назад") << toAnimals3 << "Animals3" << "назад" << "Animals2" << QStringList{"Animals1", "Animals2", "Animals3"};
    QTest::newRow("Animals3 Out") << toAnimals3 << "Animals3" << "Out" << "" << QStringList{"Animals1", "Animals2", "Animals3"};
    QTest::newRow("biblioteka Label1") << toLibrary << "biblioteka" << "Label1" << "Animals1" << QStringList{"Animals1", "biblioteka"};
    QTest::newRow("biblioteka Label2") << toLibrary << "biblioteka" << "Label2" << "Animals2" << QStringList{"Animals1", "Animals2", "biblioteka"};
    // The list lacks Animals2: going straight from the library to the third quiz must not build
    // the one between. The names are listed in sorted order, not in the order of building.
    QTest::newRow("biblioteka Label3") << toLibrary << "biblioteka" << "Label3" << "Animals3" << QStringList{"Animals1", "Animals3", "biblioteka"};
    QTest::newRow("biblioteka Label4 with every quiz hidden") << everywhere << "biblioteka" << "Label4" << "" << all;
}

void TestNavigation::navigationLabel()
{
    QFETCH(QStringList, road);
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QStringList, built);

    walk(road);
    // walk() cannot end this function when it fails, so the test stops here before it works with a
    // wrong or missing screen.
    if (QTest::currentTestFailed())
        return;
    Form *source = onlyVisibleScreen();
    QVERIFY(source);
    QCOMPARE(source->objectName(), screen);
    QVERIFY(QTest::qWaitForWindowExposed(source));

    if (shown.isEmpty()) {
        // A label that ends the program has no screen to compare, so its exit code is checked, and
        // that no window stays visible.
        QCOMPARE(exitCodeOfClick(*source, controlName(label)), EXIT_SUCCESS);
        QCOMPARE(namesOf(visibleScreens()), QStringList());
    } else {
        QVERIFY(clickControl(*source, controlName(label)));
        QCOMPARE(namesOf(visibleScreens()), QStringList{shown});
        const Form *target = onlyVisibleScreen();
        // The three checks show that the target is a window in its own right: it blocks no other,
        // and neither a parent nor a transient parent ties it to the screen it was opened from.
        QCOMPARE(target->windowModality(), Qt::NonModal);
        QVERIFY(!target->parentWidget());
        QVERIFY(!target->windowHandle()->transientParent());
    }
    QCOMPARE(namesOf(builtScreens()), built);
    QCOMPARE(m_untrapped, FailedCalls());
}

void TestNavigation::stateKept_data()
{
    QTest::addColumn<QStringList>("road"); // from start-up to the quiz that is answered
    QTest::addColumn<QStringList>("awayAndBack");

    // The second list must lead back to the quiz that was answered. In the third row the road is
    // Animals2, Animals3, library and, by Label1, Animals1 again.
    QTest::newRow("Animals1 by Animals2") << QStringList() << QStringList{"Далее", "назад"};
    QTest::newRow("Animals1 by the library") << QStringList() << QStringList{"Библиотека", "Label1"};
    QTest::newRow("Animals1 by every other screen") << QStringList() << QStringList{"Далее", "Далее", "вбиблиотеку", "Label1"};
    QTest::newRow("Animals2 by Animals3 and the library") << QStringList{"Далее"} << QStringList{"Далее", "вбиблиотеку", "Label2"};
    QTest::newRow("Animals3 by the library, shown first") << QStringList{"Далее", "Далее"} << QStringList{"вбиблиотеку", "Label3"};
}

void TestNavigation::stateKept()
{
    QFETCH(QStringList, road);
    QFETCH(QStringList, awayAndBack);

    walk(road);
    if (QTest::currentTestFailed())
        return;
    Form *quiz = onlyVisibleScreen();
    QVERIFY(quiz);
    answerAndCheck(*quiz);
    if (QTest::currentTestFailed())
        return;
    const QStringList left = quizState(*quiz);
    // Two right answers and three wrong ones, the open third question among them, prove that there
    // is a state worth keeping before the quiz is left.
    QVERIFY2(left.filter(u"shown \"Верно!\" #00ff00").size() == 2, qPrintable(left.join('\n')));
    QVERIFY2(left.filter(u"shown \"Неверно!\" #ff0000").size() == 3, qPrintable(left.join('\n')));

    walk(awayAndBack);
    // Compares the windows themselves. A new window with the same name and look would fail here,
    // before its state is compared.
    QVERIFY2(onlyVisibleScreen() == quiz, "another window came back");
    QCOMPARE(quizState(*quiz), left);
}

void TestNavigation::backAndForthBuildsNothingMore_data()
{
    QTest::addColumn<QStringList>("round"); // from Animals1 back to Animals1
    QTest::addColumn<QStringList>("built");

    // The first round visits Animals2, 3, 2, 3, 2 and 1, the second returns to the library between
    // the quizzes. Both end where they began, so they can be repeated.
    QTest::newRow("along the quizzes") << QStringList{"Далее", "Далее", "назад", "Далее", "назад", "назад"} << QStringList{"Animals1", "Animals2", "Animals3"};
    QTest::newRow("through the library") << QStringList{"Библиотека", "Label2", "вбиблиотеку", "Label3", "вбиблиотеку", "Label1"} << QStringList{"Animals1", "Animals2", "Animals3", "biblioteka"};
}

void TestNavigation::backAndForthBuildsNothingMore()
{
    QFETCH(QStringList, round);
    QFETCH(QStringList, built);

    QList<Form *> firstBuilt;
    for (int pass = 1; pass <= 5; ++pass) {
        for (const QString &label : round) {
            // One label at a time, so that the number of visible screens is checked after each
            // click and not just at the end of the round.
            walk({label});
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(visibleScreens().size(), 1);
        }
        if (pass == 1)
            firstBuilt = builtScreens();
        // The first pass may build screens and sets the standard. Later passes must find the same
        // objects, as the lists hold pointers: a screen that was replaced fails even if the number
        // stays equal.
        QVERIFY2(builtScreens() == firstBuilt, qPrintable(QStringLiteral("built again in pass %1").arg(pass)));
    }
    QCOMPARE(namesOf(firstBuilt), built);
}

void TestNavigation::orderOfSteps_data()
{
    QTest::addColumn<QStringList>("road"); // from start-up to the label's screen
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("steps");

    // Most labels hide the old screen first, and build and show the new one afterwards. The way
    // from Animals3 to the library is the other way round: it shows first and hides last. A step
    // "build" is missing where the target already exists.
    QTest::newRow("first Далее hides Animals1, then builds Animals2") << QStringList() << "Далее" << QStringList{"hide Animals1", "build Animals2", "show Animals2"};
    QTest::newRow("later Далее builds nothing") << QStringList{"Далее", "назад"} << "Далее" << QStringList{"hide Animals1", "show Animals2"};
    QTest::newRow("library hidden before Animals3 is built") << QStringList{"Библиотека"} << "Label3" << QStringList{"hide biblioteka", "build Animals3", "show Animals3"};
    QTest::newRow("library built and shown before Animals3 is hidden") << QStringList{"Далее", "Далее"} << "вбиблиотеку" << QStringList{"build biblioteka", "show biblioteka", "hide Animals3"};
    QTest::newRow("library shown again before Animals3 is hidden") << QStringList{"Библиотека", "Label3"} << "вбиблиотеку" << QStringList{"show biblioteka", "hide Animals3"};
}

void TestNavigation::orderOfSteps()
{
    QFETCH(QStringList, road);
    QFETCH(QString, label);
    QFETCH(QStringList, steps);

    walk(road);
    if (QTest::currentTestFailed())
        return;
    // Starts after the road, so only the steps of the last click are in the list.
    startRecordingSteps();
    walk({label});
    QCOMPARE(m_steps, steps);
}

void TestNavigation::failedStep_data()
{
    QTest::addColumn<QStringList>("road"); // from start-up to the label's screen
    QTest::addColumn<QString>("label");
    QTest::addColumn<toolkit::Call>("failingCall");
    QTest::addColumn<QString>("failingScreen");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("built");

    using enum toolkit::Call;
    const QStringList toAnimals3 = {"Далее", "Далее"};
    const QStringList all = {"Animals1", "Animals2", "Animals3", "biblioteka"};

    // Hide first: a failed Hide shows and builds nothing; a failed Show leaves
    // the source hidden and the target built.
    QTest::newRow("Hide of Animals1") << QStringList() << "Далее" << Hide << "Animals1" << QStringList{"Animals1"} << QStringList{"Animals1"};
    // Animals1 has been hidden by the time Show fails, and Animals2 was built for it, so no screen
    // is visible and two exist. The row after it has the same outcome with a target that existed
    // before.
    QTest::newRow("Show of a new Animals2") << QStringList() << "Далее" << Show << "Animals2" << QStringList() << QStringList{"Animals1", "Animals2"};
    QTest::newRow("Show of a built Animals1") << QStringList{"Далее"} << "назад" << Show << "Animals1" << QStringList() << QStringList{"Animals1", "Animals2"};
    QTest::newRow("Hide of the library") << QStringList{"Библиотека"} << "Label2" << Hide << "biblioteka" << QStringList{"biblioteka"} << QStringList{"Animals1", "biblioteka"};
    QTest::newRow("Show of a new Animals3 from the library") << QStringList{"Библиотека"} << "Label3" << Show << "Animals3" << QStringList() << QStringList{"Animals1", "Animals3", "biblioteka"};
    // Show first: a failed Show leaves Animals3 visible and the library built;
    // a failed Hide leaves both visible.
    QTest::newRow("Show of a new library") << toAnimals3 << "вбиблиотеку" << Show << "biblioteka" << QStringList{"Animals3"} << all;
    QTest::newRow("Hide of Animals3") << toAnimals3 << "вбиблиотеку" << Hide << "Animals3" << QStringList{"Animals3", "biblioteka"} << all;
}

void TestNavigation::failedStep()
{
    QFETCH(QStringList, road);
    QFETCH(QString, label);
    QFETCH(toolkit::Call, failingCall);
    QFETCH(QString, failingScreen);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, built);

    walk(road);
    if (QTest::currentTestFailed())
        return;
    // Planned after the road, because the road makes Show and Hide calls of its own. In the row
    // with "назад", Animals1 has already been shown and hidden once by then.
    toolkit::failNextCall(failingCall, failingScreen);
    // walk() looks for a single visible screen before a click and not after it, so it accepts a
    // switch that stops halfway.
    walk({label});

    QCOMPARE(namesOf(visibleScreens()), visible);
    QCOMPARE(namesOf(builtScreens()), built);
    // Exactly one entry, with the planned call and screen: the failure reached the handler once,
    // and the rest of the switch caused no further one.
    QCOMPARE(m_untrapped, (FailedCalls{{failingCall, failingScreen}}));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
