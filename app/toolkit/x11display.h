#pragma once

// What the toolkit itself does on an X11 display that Qt leaves to others.

class QWidget;

namespace toolkit {

// Gives a window that asks to be maximised the available area of its screen
// when no window manager will maximise it.
void maximiseIfUnmanaged(QWidget &window);

// Whether the X server of that display name, as DISPLAY gives it, accepts a
// connection.
bool x11DisplayOpens(const char *name);

} // namespace toolkit
