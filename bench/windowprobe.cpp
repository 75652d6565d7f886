// Starts a program and watches the X server, by its events, until the
// program's first top-level window is mapped and then drawn whole, maximised:
// the damage to it since it took its size covers all of it. Prints the
// milliseconds from launch to each, and the program's resident memory once it
// is drawn; then ends the program.
//     window-probe PROGRAM [ARGUMENT...]   prints "MAPPED_MS DRAWN_MS RSS_KB"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(20);

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Windows come and go while a program starts; a request on one that is gone
// already is no fault.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

pid_t launch(char *argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return -1;
}

// The 32-bit values of a window's property; none if it has no such property.
std::vector<unsigned long> property(Display *display, Window window, Atom name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, name, 0, 64, False, type, &actualType, &format, &count,
                           &remaining, &data)
            == Success
        && data) {
        if (format == 32) {
            const auto *first = reinterpret_cast<const unsigned long *>(data);
            values.assign(first, first + count);
        }
        XFree(data);
    }
    return values;
}

// The process that the window's client names as its owner, or 0; the window
// manager's frames name none.
pid_t ownerOf(Display *display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const std::vector<unsigned long> owners = property(display, window, netWmPid, XA_CARDINAL);
    return owners.size() == 1 ? pid_t(owners.front()) : 0;
}

bool isMaximised(Display *display, Window window)
{
    static const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    static const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    static const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    const std::vector<unsigned long> states = property(display, window, state, XA_ATOM);
    return std::find(states.begin(), states.end(), vertical) != states.end()
           && std::find(states.begin(), states.end(), horizontal) != states.end();
}

// Every new top-level window reports its mapping and each rectangle drawn.
void watch(Display *display, Window window)
{
    XSelectInput(display, window, StructureNotifyMask);
    XDamageCreate(display, window, XDamageReportRawRectangles);
}

// What has been drawn on a window since it took its present size.
class Drawing
{
public:
    Drawing() = default;
    Drawing(const Drawing &) = delete;
    Drawing &operator=(const Drawing &) = delete;
    ~Drawing() { XDestroyRegion(m_drawn); }

    // Adds a damaged rectangle; true once the drawing covers the whole window.
    bool add(const XDamageNotifyEvent &damage)
    {
        if (damage.geometry.width != m_width || damage.geometry.height != m_height) {
            XDestroyRegion(m_drawn);
            m_drawn = XCreateRegion();
            m_width = damage.geometry.width;
            m_height = damage.geometry.height;
        }
        XRectangle area = damage.area;
        XUnionRectWithRegion(&area, m_drawn, m_drawn);
        return XRectInRegion(m_drawn, 0, 0, m_width, m_height) == RectangleIn;
    }

private:
    Region m_drawn = XCreateRegion();
    unsigned short m_width = 0;
    unsigned short m_height = 0;
};

// The next event; none once the deadline has passed or the program has ended.
std::optional<XEvent> nextEvent(Display *display, pid_t program, Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        if (Clock::now() >= deadline || waitpid(program, nullptr, WNOHANG) != 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    XEvent event;
    XNextEvent(display, &event);
    return event;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window-probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-probe: no X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window-probe: the X server has no Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launched = Clock::now();
    const pid_t program = launch(argv + 1);
    Window window = None;
    Clock::time_point mapped;
    Drawing drawing;
    std::optional<Clock::time_point> drawn;
    long rss = -1;
    while (!drawn) {
        const std::optional<XEvent> event = nextEvent(display, program, launched + patience);
        if (!event)
            break;
        if (event->type == CreateNotify && event->xcreatewindow.parent == DefaultRootWindow(display)) {
            watch(display, event->xcreatewindow.window);
        } else if (event->type == MapNotify && window == None
                   && ownerOf(display, event->xmap.window) == program) {
            mapped = Clock::now();
            window = event->xmap.window;
        } else if (event->type == damageEvent + XDamageNotify && window != None) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(*event);
            if (damage.drawable == window && drawing.add(damage) && isMaximised(display, window)) {
                drawn = Clock::now();
                rss = residentKilobytes(program);
            }
        }
    }

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    XCloseDisplay(display);
    if (!drawn) {
        std::fprintf(stderr, "window-probe: %s drew no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", millisecondsBetween(launched, mapped),
                millisecondsBetween(launched, *drawn), rss);
    return 0;
}
