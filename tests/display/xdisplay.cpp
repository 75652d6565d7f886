/*
 * Drives another program's windows from outside through one Xlib connection, held from
 * construction to destruction. A click is translated to root coordinates, faked through XTest and
 * then polled for until the pointer shows it done; close requests and pings go out as client
 * messages instead. Window lists, process ids and states are read with property(), which takes its
 * names as atoms from a cache. A window may vanish at any moment, so the queries answer with false
 * or an empty value when the server has nothing to tell.
 */
#include "xdisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <poll.h>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using Clock = std::chrono::steady_clock;

// The error handler is set for the whole process: Xlib's default one ends the program on the first
// error, such as a request for a window that has just gone. The root's events are selected here,
// before any ping, so that the answers reach this connection.
XDisplay::XDisplay()
    : m_display(XOpenDisplay(nullptr))
{
    // Nothing can be driven without a display, so the process ends with code 2.
    if (!m_display) {
        std::fprintf(stderr, "no X display\n");
        std::exit(2);
    }
    m_root = DefaultRootWindow(m_display);
    // Windows come and go between a look at the tree and one at a window.
    XSetErrorHandler([](::Display *, XErrorEvent *) { return 0; });
    // The quiz answers a ping by sending it back to the root window.
    XSelectInput(m_display, m_root, StructureNotifyMask | SubstructureNotifyMask);
}

XDisplay::~XDisplay()
{
    XCloseDisplay(m_display);
}

// Gathers candidates from two places in a set, so a window found in both counts once, then keeps
// those whose _NET_WM_PID equals pid. A window without that property is dropped.
std::set<Window> XDisplay::windowsOf(pid_t pid)
{
    std::set<Window> candidates;
    for (unsigned long client : property(m_root, atom("_NET_CLIENT_LIST"), XA_WINDOW))
        candidates.insert(client);
    // A window manager that reparents puts its frames among the root's children in place of the
    // clients inside them, so neither source is enough alone.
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

// IsViewable needs the window and all its ancestors to be mapped, so a mapped window inside an
// unmapped frame gives false.
bool XDisplay::isViewable(Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

QSize XDisplay::size(Window window)
{
    XWindowAttributes attributes;
    // A window that has gone gives the default QSize, which is invalid (-1 by -1) and so unlike
    // any real size.
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

bool XDisplay::isMaximised(Window window)
{
    // Both states are needed: a window stretched in one direction only does not count, nor does
    // one with no _NET_WM_STATE.
    const auto states = property(window, atom("_NET_WM_STATE"), XA_ATOM);
    const auto has = [&](const char *state) {
        return std::find(states.begin(), states.end(), atom(state)) != states.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

std::string XDisplay::title(Window window)
{
    std::string text;
    Atom type;
    int format;
    unsigned long length, after;
    unsigned char *data = nullptr;
    // The 1024 counts 32-bit units, so up to 4096 bytes of the title are read. A name stored with
    // another type yields no text.
    if (XGetWindowProperty(m_display, window, atom("_NET_WM_NAME"), 0, 1024, False,
                           atom("UTF8_STRING"), &type, &format, &length, &after, &data) == Success
        && data) {
        text.assign(reinterpret_cast<char *>(data), length);
        XFree(data);
    }
    return text;
}

// Asks the server where the window is now. With its corner at (300, 200) on the root, the point
// (10, 5) becomes (310, 205).
QPoint XDisplay::onRoot(Window window, QPoint point)
{
    int x, y;
    Window child;
    XTranslateCoordinates(m_display, window, m_root, point.x(), point.y(), &x, &y, &child);
    return {x, y};
}

void XDisplay::pressAndRelease(QPoint onRoot)
{
    // A faked button event happens wherever the pointer is, so the motion must come first. The
    // last argument of these calls is a delay, and CurrentTime is 0, so there is none.
    XTestFakeMotionEvent(m_display, -1, onRoot.x(), onRoot.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XSync(m_display, False);
    waitUntilHandled(onRoot);
}

// A window manager that takes a click to focus a window holds the pointer's
// events until it lets them go, and the server may then merge the click's
// motion with a later one; and a quiz that answered a ping would not yet
// have seen the click. So the click counts as sent once the pointer has
// moved there and its button is up again.
void XDisplay::waitUntilHandled(QPoint onRoot)
{
    // After a second the wait ends without an error, and the caller goes on as if the click had
    // been handled.
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < deadline) {
        Window root, child;
        int rootX, rootY, x, y;
        unsigned int buttons;
        XQueryPointer(m_display, m_root, &root, &child, &rootX, &rootY, &x, &y, &buttons);
        if (QPoint(rootX, rootY) == onRoot && !(buttons & Button1Mask))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void XDisplay::click(Window window, QPoint point)
{
    pressAndRelease(onRoot(window, point));
}

void XDisplay::clickTwice(Window window, QPoint first, QPoint second, std::chrono::milliseconds gap)
{
    // Both places are taken while the window is still where the first click finds it.
    const QPoint firstOnRoot = onRoot(window, first);
    const QPoint secondOnRoot = onRoot(window, second);
    // This returns only once the first click is handled or its wait runs out, and the gap is
    // counted from then.
    pressAndRelease(firstOnRoot);
    std::this_thread::sleep_for(gap);
    pressAndRelease(secondOnRoot);
}

// Shift goes down before the key and up after it. The key code names a physical key, the same for
// XK_a and XK_A, so the shifted flag decides which one is typed.
void XDisplay::key(KeySym symbol, bool shifted)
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

void XDisplay::requestClose(Window window)
{
    // The message goes to the root window with both substructure masks, since that is where a
    // window manager listens. It is a request: the window may still be open on return.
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

bool XDisplay::ping(Window window, std::chrono::milliseconds within)
{
    // Each ping has its own number, which the answer carries back. If ping 3 timed out and its
    // answer arrives during ping 4, the 3 does not match and is passed over.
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

    const auto deadline = Clock::now() + within;
    while (Clock::now() < deadline) {
        // Xlib may already have read events off the connection, where poll() cannot see them, so
        // its queue is emptied before each wait. Events other than the answer are thrown away.
        while (XPending(m_display)) {
            XNextEvent(m_display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == atom("WM_PROTOCOLS")
                && event.xclient.data.l[1] == serial)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        // With 0.4 ms left the cast gives 0, and a negative value would make poll() wait for ever,
        // so at least 1 ms is asked for.
        poll(&connection, 1, int(std::max(left.count(), 1L)));
    }
    return false;
}

// Each name costs one round trip to the server and comes from the map afterwards. False makes the
// server create an atom that does not exist yet.
unsigned long XDisplay::atom(const char *name)
{
    auto known = m_atoms.find(name);
    if (known == m_atoms.end())
        known = m_atoms.emplace(name, XInternAtom(m_display, name, False)).first;
    return known->second;
}

// Reads up to 1024 items. A missing property, one of another type or a window that has gone gives
// an empty vector, which callers must allow for.
std::vector<unsigned long> XDisplay::property(Window window, unsigned long name, unsigned long type)
{
    std::vector<unsigned long> values;
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(m_display, window, name, 0, 1024, False, type, &actualType, &format, &count,
                           &after, &data) == Success
        && data) {
        if (format == 32) {
            // Xlib hands over 32-bit items as an array of longs, even where a long has 64 bits, so
            // the cast must not be to a 32-bit type.
            const auto *items = reinterpret_cast<unsigned long *>(data);
            values.assign(items, items + count);
        }
        XFree(data);
    }
    return values;
}
