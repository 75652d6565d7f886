// A seeded random walk over the real quiz on an X display with a window
// manager: clicks anywhere in its window, on controls and between them, key
// presses and now and then a close from the window frame. After every event
// the quiz must answer within a second, show exactly one window, maximised,
// of the screen that the click leads to, and have built at most four screens.
// It may end only on an exit label or a close, with code 0; the walk then
// starts it again.
//
//     soak-driver QUIZ
//
// SOAK_SEED sets the seed (printed, so that a failing walk can be repeated),
// SOAK_EVENTS the number of events.

#include "app/mammalsquiz.h"
#include "app/toolkit/units.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto answerTime = 1s;
constexpr auto startTime = 10s;

struct PlacedControl
{
    std::string_view name;
    std::string_view parent;
    QRect rect; // in the screen's client area, in pixels
};

// A screen's description and where its controls lie in its client area.
struct Screen
{
    const ScreenDescription *description = nullptr;
    std::vector<PlacedControl> controls; // in stored order
};

std::map<std::string_view, Screen> placeScreens()
{
    std::map<std::string_view, Screen> screens;
    for (const ProgramScreen &program : mammalsQuiz.screens) {
        const ScreenDescription *description = &program.description;
        Screen &screen = screens[description->name];
        screen.description = description;
        std::map<std::string_view, QPoint> origins{{description->name, {}}};
        for (const ControlDescription &control : description->controls) {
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
std::string_view controlAt(const Screen &screen, std::string_view parent, QPoint point)
{
    for (auto control = screen.controls.rbegin(); control != screen.controls.rend(); ++control) {
        if (control->parent == parent && control->rect.contains(point)) {
            const std::string_view inner = controlAt(screen, control->name, point);
            return inner.empty() ? control->name : inner;
        }
    }
    return {};
}

const ClickBinding *bindingOf(std::string_view screen, std::string_view control)
{
    for (const ClickBinding &binding : mammalsQuiz.bindings) {
        if (binding.screen == screen && binding.control == control)
            return &binding;
    }
    return nullptr;
}

// The X display as the walk sees it: the quiz's windows, fake input through
// XTest, and pings.
class XDisplay
{
public:
    XDisplay()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display) {
            std::fprintf(stderr, "soak: no X display\n");
            std::exit(2);
        }
        m_root = DefaultRootWindow(m_display);
        // Windows come and go between a look at the tree and one at a window.
        XSetErrorHandler([](::Display *, XErrorEvent *) { return 0; });
        // The quiz answers a ping by sending it back to the root window.
        XSelectInput(m_display, m_root, StructureNotifyMask | SubstructureNotifyMask);
    }
    ~XDisplay() { XCloseDisplay(m_display); }

    // The quiz's top-level windows, shown or not: the window manager's clients
    // and, once withdrawn, children of the root window.
    std::set<Window> windowsOf(pid_t pid)
    {
        std::set<Window> candidates;
        for (unsigned long client : property(m_root, atom("_NET_CLIENT_LIST"), XA_WINDOW))
            candidates.insert(client);
        Window rootOut, parent, *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, m_root, &rootOut, &parent, &children, &count)) {
            candidates.insert(children, children + count);
            XFree(children);
        }
        std::set<Window> windows;
        for (Window window : candidates) {
            const auto pids = property(window, atom("_NET_WM_PID"), XA_CARDINAL);
            if (!pids.empty() && pid_t(pids.front()) == pid)
                windows.insert(window);
        }
        return windows;
    }

    bool isViewable(Window window)
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }

    QSize size(Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes))
            return {};
        return {attributes.width, attributes.height};
    }

    bool isMaximised(Window window)
    {
        const auto states = property(window, atom("_NET_WM_STATE"), XA_ATOM);
        const auto has = [&](const char *state) {
            return std::find(states.begin(), states.end(), atom(state)) != states.end();
        };
        return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    std::string title(Window window)
    {
        std::string text;
        Atom type;
        int format;
        unsigned long length, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, atom("_NET_WM_NAME"), 0, 1024, False,
                               atom("UTF8_STRING"), &type, &format, &length, &after, &data) == Success
            && data) {
            text.assign(reinterpret_cast<char *>(data), length);
            XFree(data);
        }
        return text;
    }

    void click(Window window, QPoint point)
    {
        int x, y;
        Window child;
        XTranslateCoordinates(m_display, window, m_root, point.x(), point.y(), &x, &y, &child);
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
        XSync(m_display, False);
    }

    void key(KeySym symbol, bool shifted)
    {
        const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
        XSync(m_display, False);
    }

    // Asks the window manager to close the window, as its frame's close button does.
    void requestClose(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom("_NET_CLOSE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // from a pager, as wmctrl does
        XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(m_display, False);
    }

    // Sends _NET_WM_PING, which only the quiz's event loop answers; true when
    // the answer comes within a second.
    bool ping(Window window)
    {
        const long serial = ++m_pings;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(atom("_NET_WM_PING"));
        event.xclient.data.l[1] = serial;
        event.xclient.data.l[2] = long(window);
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);

        const auto deadline = Clock::now() + answerTime;
        while (Clock::now() < deadline) {
            while (XPending(m_display)) {
                XNextEvent(m_display, &event);
                if (event.type == ClientMessage && event.xclient.message_type == atom("WM_PROTOCOLS")
                    && event.xclient.data.l[1] == serial)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, int(std::max(left.count(), 1L)));
        }
        return false;
    }

private:
    Atom atom(const char *name)
    {
        auto known = m_atoms.find(name);
        if (known == m_atoms.end())
            known = m_atoms.emplace(name, XInternAtom(m_display, name, False)).first;
        return known->second;
    }

    std::vector<unsigned long> property(Window window, Atom name, Atom type)
    {
        std::vector<unsigned long> values;
        Atom actualType;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, window, name, 0, 1024, False, type, &actualType, &format,
                               &count, &after, &data) == Success
            && data) {
            if (format == 32) {
                const auto *items = reinterpret_cast<unsigned long *>(data);
                values.assign(items, items + count);
            }
            XFree(data);
        }
        return values;
    }

    ::Display *m_display = nullptr;
    Window m_root = 0;
    std::map<std::string, Atom> m_atoms;
    long m_pings = 0;
};

struct Step
{
    std::string what;
    bool ends = false;       // an exit label or a close
    std::string_view screen; // shown after it, unless it ends the quiz
};

// One run of the quiz after another, and the screen that each should show.
class Walk
{
public:
    Walk(const char *quiz, unsigned seed)
        : m_quiz(quiz), m_random(seed), m_screens(placeScreens())
    {
    }
    ~Walk() { stopQuiz(); }

    // Starts the quiz and waits for its start-up screen; empty, or what went wrong.
    std::string start()
    {
        ++m_starts;
        m_built.clear();
        m_pid = fork();
        if (m_pid == 0) {
            execl(m_quiz, m_quiz, static_cast<char *>(nullptr));
            _exit(127);
        }
        m_screen = mammalsQuiz.startUpScreen;
        return waitForScreen(startTime);
    }

    Step takeStep()
    {
        const int kind = std::uniform_int_distribution(0, 99)(m_random);
        if (kind < 55)
            return clickOnControl();
        if (kind < 80)
            return clickAnywhere();
        if (kind < 99)
            return pressKey();
        m_x.requestClose(m_window);
        return {"close " + std::string(m_screen) + " from its frame", true, {}};
    }

    // Empty when the quiz did what the step leads to, or else what it did.
    std::string check(const Step &step)
    {
        if (step.ends)
            return checkEnded();
        // Twice: the first answer may leave the event's handler still to run.
        if (!m_x.ping(m_window) || !m_x.ping(m_window)) {
            const std::string ended = checkRunning();
            return ended.empty() ? "the quiz did not answer within a second" : ended;
        }
        m_screen = step.screen;
        return waitForScreen(answerTime);
    }

    std::string_view screen() const { return m_screen; }
    int starts() const { return m_starts; }

private:
    const Screen &current() const { return m_screens.at(m_screen); }

    Step clickAt(QPoint point)
    {
        m_x.click(m_window, point);
        const std::string_view control = controlAt(current(), m_screen, point);
        const std::string what = "click at (" + std::to_string(point.x()) + "," + std::to_string(point.y())
                                 + ") on " + std::string(m_screen)
                                 + (control.empty() ? "" : " " + std::string(control));
        const ClickBinding *binding = bindingOf(m_screen, control);
        if (binding && binding->action == ClickAction::EndProgram)
            return {what, true, {}};
        if (binding && binding->action == ClickAction::SwitchScreen)
            return {what, false, binding->target};
        return {what, false, m_screen};
    }

    Step clickOnControl()
    {
        const auto &controls = current().controls;
        const auto &target = controls[std::uniform_int_distribution<std::size_t>(0, controls.size() - 1)(m_random)];
        const QRect inside = target.rect.adjusted(1, 1, -1, -1);
        return clickAt({std::uniform_int_distribution(inside.left(), inside.right())(m_random),
                        std::uniform_int_distribution(inside.top(), inside.bottom())(m_random)});
    }

    Step clickAnywhere()
    {
        const QSize size = m_x.size(m_window);
        return clickAt({std::uniform_int_distribution(0, size.width() - 1)(m_random),
                        std::uniform_int_distribution(0, size.height() - 1)(m_random)});
    }

    Step pressKey()
    {
        struct Key { KeySym symbol; bool shifted; const char *name; };
        static constexpr Key keys[] = {
            {XK_Tab, false, "Tab"},    {XK_Tab, true, "Shift+Tab"}, {XK_space, false, "Space"},
            {XK_Return, false, "Return"}, {XK_Up, false, "Up"},      {XK_Down, false, "Down"},
            {XK_Left, false, "Left"},  {XK_Right, false, "Right"},  {XK_Escape, false, "Escape"},
            {XK_a, false, "a"},
        };
        const Key &key = keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(m_random)];
        m_x.key(key.symbol, key.shifted);
        return {std::string("key ") + key.name + " on " + std::string(m_screen), false, m_screen};
    }

    // Waits until the current screen's window, maximised, is the quiz's only
    // visible window.
    std::string waitForScreen(Clock::duration time)
    {
        const std::string caption(current().description->Caption);
        const auto deadline = Clock::now() + time;
        std::string shown;
        do {
            if (std::string ended = checkRunning(); !ended.empty())
                return ended;
            const std::set<Window> windows = m_x.windowsOf(m_pid);
            m_built.insert(windows.begin(), windows.end());
            if (m_built.size() > mammalsQuiz.screens.size())
                return std::to_string(m_built.size()) + " top-level windows were built";
            std::vector<Window> visible;
            shown.clear();
            for (Window window : windows) {
                if (m_x.isViewable(window)) {
                    visible.push_back(window);
                    shown += " \"" + m_x.title(window) + "\"";
                }
            }
            if (visible.size() == 1 && m_x.title(visible.front()) == caption
                && m_x.isMaximised(visible.front())) {
                m_window = visible.front();
                return {};
            }
            std::this_thread::sleep_for(5ms);
        } while (Clock::now() < deadline);
        return "visible:" + (shown.empty() ? std::string(" nothing") : shown) + ", not \"" + caption
               + "\" alone, maximised";
    }

    std::string checkRunning()
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid)
            return {};
        m_pid = 0;
        return "the quiz " + describeEnd(status) + " on a step that does not end it";
    }

    std::string checkEnded()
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
        return start();
    }

    static std::string describeEnd(int status)
    {
        if (WIFSIGNALED(status))
            return "crashed with signal " + std::to_string(WTERMSIG(status));
        return "ended with code " + std::to_string(WEXITSTATUS(status));
    }

    void stopQuiz()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    const char *m_quiz;
    std::mt19937 m_random;
    std::map<std::string_view, Screen> m_screens;
    XDisplay m_x;
    pid_t m_pid = 0;
    std::string_view m_screen;
    Window m_window = 0;
    std::set<Window> m_built;
    int m_starts = 0;
};

unsigned long fromEnvironment(const char *name, unsigned long fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: soak-driver QUIZ\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto seed = unsigned(fromEnvironment("SOAK_SEED", 20240117));
    const auto events = fromEnvironment("SOAK_EVENTS", 2000);
    std::printf("soak: seed %u, %lu events (SOAK_SEED and SOAK_EVENTS set them)\n", seed, events);

    Walk walk(argv[1], seed);
    std::deque<std::string> recent;
    std::map<std::string_view, int> eventsOn;
    std::string fault = walk.start();
    for (unsigned long event = 1; event <= events && fault.empty(); ++event) {
        ++eventsOn[walk.screen()];
        const Step step = walk.takeStep();
        recent.push_back(std::to_string(event) + ": " + step.what);
        if (recent.size() > 20)
            recent.pop_front();
        fault = walk.check(step);
    }
    if (fault.empty() && eventsOn.size() < mammalsQuiz.screens.size())
        fault = "the walk reached only " + std::to_string(eventsOn.size()) + " screens";

    for (const auto &[screen, count] : eventsOn)
        std::printf("soak: %d events on %.*s\n", count, int(screen.size()), screen.data());
    std::printf("soak: the quiz was started %d times\n", walk.starts());
    if (!fault.empty()) {
        std::printf("FAIL: %s\nsoak: the last events, seed %u:\n", fault.c_str(), seed);
        for (const std::string &line : recent)
            std::printf("  %s\n", line.c_str());
        return 1;
    }
    std::printf("PASS\n");
    return 0;
}
