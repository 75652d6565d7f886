#pragma once

// The real quiz as the display drivers run it: where the controls of each
// screen lie, from the program's own description; what a click at a point
// leads to; and one run of the quiz after another on the X display, checked
// after every step.

#include "xdisplay.h"

#include "app/toolkit/screenmodel.h"

#include <QRect>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

struct PlacedControl
{
    std::string_view name;
    std::string_view parent;
    QRect rect; // in the screen's client area, in pixels
};

struct PlacedScreen
{
    const ScreenDescription *description = nullptr;
    std::vector<PlacedControl> controls; // in stored order
};

// What a step may leave: the screen shown, or an empty name when the quiz
// has ended.
using Outcome = std::string_view;

struct Step
{
    std::string what;
    std::vector<Outcome> outcomes; // any one of them is right
};

class QuizRun
{
public:
    explicit QuizRun(const char *quiz);
    ~QuizRun();
    QuizRun(const QuizRun &) = delete;
    QuizRun &operator=(const QuizRun &) = delete;

    // Starts the quiz and waits for its start-up screen; empty, or what went wrong.
    std::string start();
    void stop();

    std::string_view screen() const { return m_screen; }
    const PlacedScreen &current() const { return m_screens.at(m_screen); }
    int starts() const { return m_starts; }

    Step clickAt(QPoint point);
    Step clickOn(std::string_view control);
    // A click at the first point and, that long after, one at the second,
    // both aimed at the current screen's window. While busy, the quiz is
    // stopped until both have been sent, so that both wait in its queue, as
    // on a slow machine.
    Step clickTwice(QPoint first, QPoint second, std::chrono::milliseconds gap, bool whileBusy);
    Step pressKey(KeySym symbol, bool shifted, const char *name);
    Step closeFromFrame();

    // Empty when the quiz did one of the things the step leads to, or else
    // what it did. After an ending that was right, the quiz is started again.
    std::string check(const Step &step);

    QSize windowSize() { return m_x.size(m_window); }

private:
    std::string describeClick(QPoint point) const;
    std::string waitForOneOf(const std::vector<Outcome> &outcomes, std::chrono::milliseconds time);
    bool hasExited() const;
    std::string checkRunning();
    std::string checkEnded();

    const char *m_quiz;
    std::map<std::string_view, PlacedScreen> m_screens;
    XDisplay m_x;
    pid_t m_pid = 0;
    std::string_view m_screen;
    Window m_window = 0;
    std::set<Window> m_built;
    int m_starts = 0;
};
