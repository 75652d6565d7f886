/*
 * Gives the widget tests their common steps: bringing up screens, clicking their controls, and
 * turning what a screen shows into strings that can be compared. Screens are found among the
 * application's top-level widgets and the expected data is read from mammalsQuiz, so nothing is
 * remembered here between tests. A click is either sent straight to a control or made inside a
 * running event loop, where the code that the loop ends with can be caught.
 */
#include "support/testsupport.h"

#include "app/mammalsquiz.h"
#include "app/screenfactory.h"
#include "app/screenregistry.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

std::unique_ptr<ScreenRegistry> makeRegistry()
{
    return std::make_unique<ScreenRegistry>(screenFactory(mammalsQuiz));
}

// The steps run in order and the first failure gives nullptr; the screen's value is used only
// after its status has been checked. Being active matters because keyboard focus needs an active
// window.
Form *showScreen(ScreenRegistry &registry, const QString &name)
{
    const auto screen = registry.GetScreen(name.toStdString());
    if (screen.status.failed() || toolkit::Show(screen.value).failed())
        return nullptr;
    return QTest::qWaitForWindowActive(screen.value) ? screen.value : nullptr;
}

QList<Form *> builtScreens()
{
    QList<Form *> screens;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(widget))
            screens.append(form);
    }
    return screens;
}

QList<Form *> visibleScreens()
{
    QList<Form *> screens = builtScreens();
    screens.removeIf([](const Form *form) { return !form->isVisible(); });
    return screens;
}

QStringList namesOf(const QList<Form *> &screens)
{
    QStringList names;
    for (const Form *screen : screens)
        names.append(screen->objectName());
    // The order of topLevelWidgets() means nothing, so names are sorted before they are compared.
    names.sort();
    return names;
}

namespace {

// qFail() records the failure but does not leave the test function, so callers must still handle
// the nullptr.
QWidget *namedControl(Form &screen, std::string_view control)
{
    QWidget *widget = screen.control<QWidget>(control);
    if (!widget)
        QTest::qFail(qPrintable(QStringLiteral("no control %1 on %2").arg(toQString(control), screen.objectName())),
                     __FILE__, __LINE__);
    return widget;
}

} // namespace

bool clickControl(Form &screen, std::string_view control)
{
    QWidget *widget = namedControl(screen, control);
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    return widget;
}

// The timer fires only once exec() runs, so the click happens inside the loop. A handler that
// calls exit(0) makes this return 0 before the queued exit is delivered; a click that ends nothing
// gives 99.
int exitCodeOfClick(Form &screen, QPoint at)
{
    QObject guard; // drops the queued calls once the loop is left
    QTimer::singleShot(0, &guard, [&] {
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, at);
        // The click's handler has run; an ending it asked for comes first.
        QMetaObject::invokeMethod(&guard, [] { QCoreApplication::exit(StillRunning); }, Qt::QueuedConnection);
    });
    return QApplication::exec();
}

int exitCodeOfClick(Form &screen, std::string_view control)
{
    QWidget *widget = namedControl(screen, control);
    // The test has already been failed by namedControl(), so the code returned here does not mean
    // that a click was made.
    if (!widget)
        return StillRunning;
    // The other overload clicks the window, so the control's centre is converted to the screen's
    // coordinates.
    return exitCodeOfClick(screen, widget->mapTo(&screen, widget->rect().center()));
}

QList<const ProgramScreen *> allScreens()
{
    QList<const ProgramScreen *> screens;
    // Taken by reference, so the pointers lead into mammalsQuiz itself and not to copies.
    for (const ProgramScreen &screen : mammalsQuiz.screens)
        screens.append(&screen);
    return screens;
}

QList<const ProgramScreen *> allQuizzes()
{
    QList<const ProgramScreen *> quizzes = allScreens();
    // A quiz is a screen that has at least one question.
    quizzes.removeIf([](const ProgramScreen *screen) { return screen->questions.empty(); });
    return quizzes;
}

// The name must be one of the program's screens: a reference cannot say that nothing was found.
const ProgramScreen &screenNamed(const QString &name)
{
    const ProgramScreen *screen = findScreen(mammalsQuiz, name.toStdString());
    Q_ASSERT_X(screen, "screenNamed", qPrintable(name));
    return *screen;
}

// The pointer leads into the screen's own controls, so it must not outlive that description.
const ControlDescription *findDescription(const ScreenDescription &screen, std::string_view name)
{
    const auto found = std::find_if(screen.controls.begin(), screen.controls.end(),
                                    [&](const ControlDescription &c) { return c.name == name; });
    return found == screen.controls.end() ? nullptr : &*found;
}

namespace {

void addRows(const QList<const ProgramScreen *> &screens)
{
    // Tests fetch this column by the name "screen", and each row is named after its screen so that
    // a failure tells which one it was.
    QTest::addColumn<QString>("screen");
    for (const ProgramScreen *screen : screens) {
        const QString name = toQString(screen->description.name);
        QTest::newRow(qPrintable(name)) << name;
    }
}

} // namespace

void addScreenRows()
{
    addRows(allScreens());
}

void addQuizRows()
{
    addRows(allQuizzes());
}

QStringList selectedOptions(const Form &screen)
{
    QStringList selected;
    // The search goes through all descendants, so options inside frames are found too.
    for (const QRadioButton *option : screen.findChildren<QRadioButton *>()) {
        if (option->isChecked())
            selected.append(option->objectName());
    }
    // Sorted as text, so Option10 comes before Option2.
    selected.sort();
    return selected;
}

QStringList quizState(const Form &quiz)
{
    QStringList state = selectedOptions(quiz);
    for (const Question &question : screenNamed(quiz.objectName()).questions) {
        const QLabel *verdict = quiz.control<QLabel>(question.verdictLabel);
        // isVisibleTo() asks whether the label would show if the quiz did, so the answer holds
        // while the quiz window itself is hidden.
        state.append(QStringLiteral("%1 %2 \"%3\" %4")
                         .arg(verdict->objectName(),
                              verdict->isVisibleTo(&quiz) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                              verdict->text(), verdict->palette().color(verdict->foregroundRole()).name()));
    }
    return state;
}

// QRect's bottom() and right() are the last row and column inside it, hence the <=. An area at (0,
// 0), 3 wide and 2 high, covers x 0 to 2 and y 0 to 1: six pixels. Transparency is not compared.
int pixelsOf(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    }
    return count;
}

char *toString(const FailedCall &failed)
{
    // Indexed by the value of toolkit::Call, so the names must stay in the order of that
    // enumeration.
    static const char *const names[] = {"Build", "Show", "Hide", "WriteCaption", "WriteVisible",
                                        "WriteForeColor", "ReadValue"};
    // QTest::toString() allocates the text, and the test framework frees it after printing.
    return QTest::toString(QStringLiteral("%1 of %2").arg(QLatin1StringView(names[int(failed.call)]), failed.target));
}
