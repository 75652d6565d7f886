#pragma once

// The X display as the display drivers see it: the quiz's windows, input
// through XTest, and pings that only the quiz's event loop answers.

#include <QPoint>
#include <QSize>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

// Xlib's types without its macros, which clash with the program's names.
struct _XDisplay;
using Window = unsigned long;
using KeySym = unsigned long;

class XDisplay
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    // The program's top-level windows, shown or not: the window manager's
    // clients and, once withdrawn, children of the root window.
    std::set<Window> windowsOf(pid_t pid);

    bool isViewable(Window window);
    QSize size(Window window);
    bool isMaximised(Window window);
    std::string title(Window window);

    // A left click at a point of the window.
    void click(Window window, QPoint point);
    // Two left clicks at points of the window, the second that long after
    // the first.
    void clickTwice(Window window, QPoint first, QPoint second, std::chrono::milliseconds gap);
    void key(KeySym symbol, bool shifted);

    // Asks the window manager to close the window, as its frame's close button does.
    void requestClose(Window window);

    // Sends _NET_WM_PING, which only the quiz's event loop answers; true when
    // the answer comes within the time.
    bool ping(Window window, std::chrono::milliseconds within);

private:
    QPoint onRoot(Window window, QPoint point);
    void pressAndRelease(QPoint onRoot);
    void waitUntilHandled(QPoint onRoot);
    unsigned long atom(const char *name);
    std::vector<unsigned long> property(Window window, unsigned long name, unsigned long type);

    _XDisplay *m_display = nullptr;
    Window m_root = 0;
    std::map<std::string, unsigned long> m_atoms;
    long m_pings = 0;
};
