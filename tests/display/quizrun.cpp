/*
 * Runs the quiz as a child process, sends it X input and judges from its windows and exit status
 * whether it behaved. The constructor lays the screens out in pixels; a click looks up the control
 * under the point and that control's binding, which gives the outcomes stored in the Step. check
 * then polls the process and its windows until one outcome holds, and updates m_screen and
 * m_window. So call start first, and check each step before making the next, or the next is aimed
 * at a stale window.
 */
#include "quizrun.h"

#include "app/mammalsquiz.h"
#include "app/toolkit/units.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto answerTime = 1000ms;
constexpr auto startTime = 10000ms;

std::map<std::string_view, PlacedScreen> placeScreens()
{
    std::map<std::string_view, PlacedScreen> screens;
    for (const ProgramScreen &program : mammalsQuiz.screens) {
        const ScreenDescription &description = program.description;
        PlacedScreen &screen = screens[description.name];
        screen.description = &description;
        std::map<std::string_view, QPoint> origins{{description.name, {}}};
        for (const ControlDescription &control : description.controls) {
            // Each offset is turned into pixels before the sum, so a nested control gets its
            // parent's converted origin plus its own converted offset. A parent missing from the
            // map would count as (0, 0), so parents must be stored first.
            const QPoint origin = origins[control.parent]
                                  + QPoint(twipsToPixels(control.rect.left), twipsToPixels(control.rect.top));
            origins[control.name] = origin;
            screen.controls.push_back({control.name, control.parent,
                                       QRect(origin, QSize(twipsToPixels(control.rect.width),
                                                           twipsToPixels(control.rect.height)))});
        }
    }
    return screens;
}

// The innermost control under the point; of overlapping siblings the one built
// last lies on top.
std::string_view controlAt(const PlacedScreen &screen, std::string_view parent, QPoint point)
{
    // Backwards through the build order, so the topmost sibling is found first. Children are tried
    // only inside a parent that contains the point: a click on Option14 matches Frame5, then the
    // option within it, while bare frame area yields Frame5.
    for (auto control = screen.controls.rbegin(); control != screen.controls.rend(); ++control) {
        if (control->parent == parent && control->rect.contains(point)) {
            const std::string_view inner = controlAt(screen, control->name, point);
            return inner.empty() ? control->name : inner;
        }
    }
    return {};
}

// What a click at the point of the screen leads to.
Outcome outcomeOfClick(const PlacedScreen &screen, QPoint point)
{
    const std::string_view name = screen.description->name;
    const std::string_view control = controlAt(screen, name, point);
    for (const ClickBinding &binding : mammalsQuiz.bindings) {
        if (binding.screen != name || binding.control != control)
            continue;
        if (binding.action == ClickAction::EndProgram)
            return {};
        if (binding.action == ClickAction::SwitchScreen)
            return binding.target;
    }
    // An unbound control, or one whose binding does something else, leaves the same screen
    // showing.
    return name;
}

std::string describeEnd(int status)
{
    // WEXITSTATUS means something only after a normal exit, so a signal is ruled out first.
    if (WIFSIGNALED(status))
        return "crashed with signal " + std::to_string(WTERMSIG(status));
    return "ended with code " + std::to_string(WEXITSTATUS(status));
}

} // namespace

QuizRun::QuizRun(const char *quiz)
    : m_quiz(quiz)
    , m_screens(placeScreens())
{
}

QuizRun::~QuizRun()
{
    stop();
}

std::string QuizRun::start()
{
    stop();
    ++m_starts;
    m_built.clear();
    m_pid = fork();
    if (m_pid == 0) {
        execl(m_quiz, m_quiz, static_cast<char *>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the driver, and the parent then reports code 127.
        _exit(127);
    }
    m_screen = mammalsQuiz.startUpScreen;
    return waitForOneOf({m_screen}, startTime);
}

void QuizRun::stop()
{
    if (m_pid > 0) {
        // SIGKILL also ends a quiz that hangs or is stopped; the wait then collects it so that no
        // zombie stays.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
}

std::string QuizRun::describeClick(QPoint point) const
{
    std::string text("(");
    text.append(std::to_string(point.x())).append(",").append(std::to_string(point.y())).append(") on ");
    text += m_screen;
    if (const std::string_view control = controlAt(current(), m_screen, point); !control.empty())
        text.append(" ").append(control);
    return text;
}

Step QuizRun::clickAt(QPoint point)
{
    m_x.click(m_window, point);
    return {"click at " + describeClick(point), {outcomeOfClick(current(), point)}};
}

Step QuizRun::clickOn(std::string_view control)
{
    const auto &controls = current().controls;
    const auto placed = std::find_if(controls.begin(), controls.end(),
                                     [&](const PlacedControl &c) { return c.name == control; });
    if (placed == controls.end())
        return {"no control " + std::string(control) + " on " + std::string(m_screen), {}};
    return clickAt(placed->rect.center());
}

// The second click reaches the quiz before or after the first click's switch
// has been drawn: it either finds the source hidden and does nothing, or it
// lands on the target.
Step QuizRun::clickTwice(QPoint first, QPoint second, std::chrono::milliseconds gap, bool whileBusy)
{
    if (whileBusy)
        kill(m_pid, SIGSTOP);
    m_x.clickTwice(m_window, first, second, gap);
    if (whileBusy)
        kill(m_pid, SIGCONT);
    const Outcome target = outcomeOfClick(current(), first);
    std::vector<Outcome> outcomes{target};
    // An ending leaves no screen for the second click to land on, and m_screens.at would throw on
    // the empty name.
    if (!target.empty())
        outcomes.push_back(outcomeOfClick(m_screens.at(target), second));
    return {"click at " + describeClick(first) + ", " + std::to_string(gap.count()) + " ms later at "
                + describeClick(second) + (whileBusy ? ", the quiz busy" : ""),
            outcomes};
}

Step QuizRun::pressKey(KeySym symbol, bool shifted, const char *name)
{
    m_x.key(symbol, shifted);
    return {std::string("key ") + name + " on " + std::string(m_screen), {m_screen}};
}

Step QuizRun::closeFromFrame()
{
    m_x.requestClose(m_window);
    return {"close " + std::string(m_screen) + " from its frame", {Outcome{}}};
}

std::string QuizRun::check(const Step &step)
{
    // No outcomes means the step was never made, as when clickOn finds no such control; its text
    // is the fault.
    if (step.outcomes.empty())
        return step.what;
    if (std::all_of(step.outcomes.begin(), step.outcomes.end(), [](Outcome o) { return o.empty(); }))
        return checkEnded();
    // Twice: the first answer may leave queued input still to be handled. A
    // quiz that has ended answers no ping.
    const bool answered = m_x.ping(m_window, answerTime) && m_x.ping(m_window, answerTime);
    // A quiz that has exited goes on to waitForOneOf, which collects its status and judges whether
    // an ending was allowed.
    if (!answered && !hasExited())
        return "the quiz did not answer within a second";
    return waitForOneOf(step.outcomes, answerTime);
}

bool QuizRun::hasExited() const
{
    siginfo_t info{};
    // WNOWAIT leaves the child uncollected, so checkRunning can still read its exit status. si_pid
    // stays 0 while the quiz is running.
    return waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_pid;
}

// Waits until one window of the quiz is visible, maximised, and it shows a
// screen of the outcomes; or, if an ending is among them, until the quiz has
// ended with code 0.
std::string QuizRun::waitForOneOf(const std::vector<Outcome> &outcomes, std::chrono::milliseconds time)
{
    const bool mayEnd = std::find(outcomes.begin(), outcomes.end(), Outcome{}) != outcomes.end();
    const auto deadline = Clock::now() + time;
    std::string shown;
    std::string wanted;
    for (Outcome outcome : outcomes)
        wanted += outcome.empty() ? " an end" : " \"" + std::string(m_screens.at(outcome).description->Caption) + "\"";
    do {
        if (std::string ended = checkRunning(); !ended.empty()) {
            // Exit codes are printed without leading zeros, so "code 0" matches 0 but not 10,
            // which reads "code 10".
            if (mayEnd && ended.find("code 0") != std::string::npos)
                return start();
            return ended;
        }
        const std::set<Window> windows = m_x.windowsOf(m_pid);
        // Collected over all polls since the start, so a window that was seen and then destroyed
        // still counts towards the limit.
        m_built.insert(windows.begin(), windows.end());
        if (m_built.size() > mammalsQuiz.screens.size())
            return std::to_string(m_built.size()) + " top-level windows were built";
        std::vector<Window> visible;
        shown.clear();
        for (Window window : windows) {
            if (m_x.isViewable(window)) {
                visible.push_back(window);
                shown += " \"" + m_x.title(visible.back()) + "\"";
            }
        }
        // Halfway through a switch there may be two visible windows or none; that is not yet a
        // fault, and the next look follows 5 ms later.
        if (visible.size() == 1 && m_x.isMaximised(visible.front())) {
            const std::string title = m_x.title(visible.front());
            for (Outcome outcome : outcomes) {
                if (!outcome.empty() && m_screens.at(outcome).description->Caption == title) {
                    m_screen = outcome;
                    m_window = visible.front();
                    return {};
                }
            }
        }
        std::this_thread::sleep_for(5ms);
    } while (Clock::now() < deadline);
    return "visible:" + (shown.empty() ? std::string(" nothing") : shown) + ", not one of" + wanted
           + " alone, maximised";
}

std::string QuizRun::checkRunning()
{
    int status = 0;
    if (m_pid <= 0 || waitpid(m_pid, &status, WNOHANG) != m_pid)
        return {};
    // waitpid has collected the child, so its id may be reused; zero keeps stop from killing
    // another process.
    m_pid = 0;
    return "the quiz " + describeEnd(status);
}

std::string QuizRun::checkEnded()
{
    const auto deadline = Clock::now() + answerTime;
    int status = 0;
    while (waitpid(m_pid, &status, WNOHANG) != m_pid) {
        if (Clock::now() > deadline)
            return "the quiz did not end within a second";
        std::this_thread::sleep_for(5ms);
    }
    m_pid = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the quiz " + describeEnd(status);
    // Started again so that the next step finds a running quiz; a failed start becomes the fault
    // of this step.
    return start();
}
