// Times the quiz's screens as a learner drives them, with real clicks on the
// real screens of one run of the program: a switch between two quizzes, the
// first and later visits to the library, and a check over five questions.
// Each click is timed from the press until what it shows has been drawn.
// Prints one sample a line, "NAME MILLISECONDS"; the first visit to the
// library gives one sample a run, since only a fresh process makes it.
//     screen-timings [REPEATS]

#include "app/toolkit/form.h"
#include "app/mammalsquiz.h"
#include "app/screenfactory.h"
#include "app/screenregistry.h"
#include "app/startup.h"
#include "quiz/quizzes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>

using namespace std::chrono_literals;

namespace {

// A learner's next click comes later than the window manager's answers to
// this one; they are no part of the next click's time.
void settle()
{
    QTest::qWait(25);
}

void click(QWidget *control)
{
    if (!control)
        qFatal("screen-timings: a control is missing");
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Times clicks until what they show has been drawn. Qt draws a widget window
// while it delivers the window's expose, and the changed controls of a window
// while it delivers the window's update request; so once such an event has
// been handled, what it shows is drawn.
class ClickTimer : public QObject
{
public:
    explicit ClickTimer(ScreenRegistry &registry)
        : m_registry(registry)
    {
        qApp->installEventFilter(this);
        m_watchdog.setSingleShot(true);
        connect(&m_watchdog, &QTimer::timeout, [] { qFatal("screen-timings: nothing was drawn"); });
    }

    // Milliseconds from a click on the control until the target screen is shown.
    double timeSwitch(std::string_view source, std::string_view control, std::string_view target)
    {
        return timeClick(source, control, [this, target] {
            const QWindow *window = screen(target).windowHandle();
            return window && m_drawn.contains(window);
        });
    }

    // Milliseconds from a click on the control until its screen is drawn anew.
    double timeChange(std::string_view source, std::string_view control)
    {
        return timeClick(source, control, [this, source] { return m_drawn.contains(&screen(source)); });
    }

    Form &screen(std::string_view name)
    {
        const auto found = m_registry.GetScreen(name);
        if (found.status.failed())
            qFatal("screen-timings: could not %s", qPrintable(found.status.description()));
        return *found.value;
    }

    void waitUntilShown(std::string_view name)
    {
        waitUntil([this, name] { return m_drawn.contains(screen(name).windowHandle()); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = qobject_cast<const QWindow *>(watched);
        if ((event->type() == QEvent::Expose && window && window->isExposed())
            || (event->type() == QEvent::UpdateRequest && watched->isWidgetType()))
            m_drawn.insert(watched);
        return false;
    }

private:
    double timeClick(std::string_view source, std::string_view control, const std::function<bool()> &drawn)
    {
        QWidget *widget = screen(source).control<QWidget>(control);
        QElapsedTimer timer;
        timer.start();
        click(widget);
        // A pressed button draws itself at once; what the click shows comes after.
        m_drawn.clear();
        waitUntil(drawn);
        const double milliseconds = timer.nsecsElapsed() / 1e6;
        settle();
        return milliseconds;
    }

    void waitUntil(const std::function<bool()> &done)
    {
        m_watchdog.start(10s);
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_watchdog.stop();
    }

    ScreenRegistry &m_registry;
    QSet<const QObject *> m_drawn;
    QTimer m_watchdog;
};

void report(const char *name, double milliseconds)
{
    std::printf("%s %.3f\n", name, milliseconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 15;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    setUpApplication();
    ScreenRegistry registry(screenFactory(mammalsQuiz));
    ClickTimer clicks(registry);

    if (showStartUpScreen(registry, mammalsQuiz).failed())
        qFatal("screen-timings: the start-up screen was not shown");
    clicks.waitUntilShown("Animals1");
    settle();

    report("library-first", clicks.timeSwitch("Animals1", "Библиотека", "biblioteka"));
    clicks.timeSwitch("biblioteka", "Label1", "Animals1");
    clicks.timeSwitch("Animals1", "Далее", "Animals2"); // builds Animals2
    clicks.timeSwitch("Animals2", "назад", "Animals1");
    for (const Question &question : Animals1.questions)
        click(clicks.screen("Animals1").control<QWidget>(question.rightOption));
    settle();

    for (int i = 0; i < repeats; ++i) {
        report("quiz-switch", clicks.timeSwitch("Animals1", "Далее", "Animals2"));
        report("quiz-switch", clicks.timeSwitch("Animals2", "назад", "Animals1"));
        report("library-later", clicks.timeSwitch("Animals1", "Библиотека", "biblioteka"));
        clicks.timeSwitch("biblioteka", "Label1", "Animals1");
        report("check", clicks.timeChange("Animals1", "Command1"));
        clicks.timeChange("Animals1", "Command2");
    }
    return EXIT_SUCCESS;
}
