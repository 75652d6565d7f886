#include "app/toolkit/x11display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

namespace toolkit {

namespace {

// xcb's replies are freed with free().
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply *reply)
{
    return {reply, &std::free};
}

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, false, std::strlen(name), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    const auto reply = owned(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// What stays the same while the program runs: the root window of its
// screens and the names asked about.
struct RootNames
{
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t maximisedVert = XCB_ATOM_NONE;
    xcb_atom_t maximisedHorz = XCB_ATOM_NONE;
};

// All requests go out before any reply is awaited: one round trip.
RootNames rootNames(xcb_connection_t *connection, xcb_window_t window)
{
    const auto tree = xcb_query_tree(connection, window);
    const auto supported = askAtom(connection, "_NET_SUPPORTED");
    const auto vert = askAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    const auto horz = askAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    const auto treeReply = owned(xcb_query_tree_reply(connection, tree, nullptr));
    return {treeReply ? treeReply->root : xcb_window_t(XCB_WINDOW_NONE), atom(connection, supported),
            atom(connection, vert), atom(connection, horz)};
}

// A window manager is the one client that redirects the root's children;
// it maximises if it says it supports both maximised states. One round trip,
// asked anew each time, since a window manager may start or end meanwhile.
bool windowManagerMaximises(xcb_connection_t *connection, const RootNames &names)
{
    const auto attributes = xcb_get_window_attributes(connection, names.root);
    const auto supported = xcb_get_property(connection, false, names.root, names.supported,
                                            XCB_ATOM_ATOM, 0, 1024);
    const auto attributesReply =
        owned(xcb_get_window_attributes_reply(connection, attributes, nullptr));
    const auto supportedReply = owned(xcb_get_property_reply(connection, supported, nullptr));
    if (!attributesReply || !(attributesReply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT)
        || !supportedReply || supportedReply->format != 32)
        return false;
    const std::span atoms(static_cast<const xcb_atom_t *>(xcb_get_property_value(supportedReply.get())),
                          std::size_t(xcb_get_property_value_length(supportedReply.get())) / 4);
    return std::ranges::count(atoms, names.maximisedVert) > 0
           && std::ranges::count(atoms, names.maximisedHorz) > 0;
}

} // namespace

// Qt only asks the window manager to maximise a window; with none, as on a
// bare X server or in a kiosk session, it would keep its restored size.
void maximiseIfUnmanaged(QWidget &window)
{
    // Offscreen has an X11 interface too, with no display behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || !(window.windowState() & Qt::WindowMaximized))
        return;
    xcb_connection_t *connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    static const RootNames names = rootNames(connection, window.winId());
    if (!windowManagerMaximises(connection, names))
        window.setGeometry(window.screen()->availableGeometry());
}

bool x11DisplayOpens(const char *name)
{
    xcb_connection_t *connection = xcb_connect(name, nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opened;
}

} // namespace toolkit
