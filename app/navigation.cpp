/*
 * Moves between screens and ends the program, by way of the registry. hideScreen and showScreen
 * fetch a screen, which builds it on first request, and return a failed fetch before touching the
 * toolkit. SwitchScreen runs the two in the order asked.
 */
#include "app/navigation.h"

#include "app/screenregistry.h"

#include <QCoreApplication>

namespace {

toolkit::Status hideScreen(ScreenRegistry &registry, std::string_view name)
{
    const auto screen = registry.GetScreen(name);
    if (screen.status.failed())
        return screen.status;
    return toolkit::Hide(screen.value);
}

toolkit::Status showScreen(ScreenRegistry &registry, std::string_view name)
{
    const auto screen = registry.GetScreen(name);
    if (screen.status.failed())
        return screen.status;
    return toolkit::Show(screen.value);
}

} // namespace

toolkit::Status SwitchScreen(ScreenRegistry &registry, std::string_view source,
                             std::string_view target, SwitchOrder order)
{
    switch (order) {
    case SwitchOrder::HideFirst:
        if (toolkit::Status hidden = hideScreen(registry, source); hidden.failed())
            return hidden;
        return showScreen(registry, target);
    case SwitchOrder::ShowFirst:
        // A failed show returns before the hide, so the source screen stays as it was.
        if (toolkit::Status shown = showScreen(registry, target); shown.failed())
            return shown;
        return hideScreen(registry, source);
    }
    Q_UNREACHABLE();
    return {};
}

void EndProgram(ScreenRegistry &registry, int exitCode)
{
    registry.hideAll();
    // This only tells the event loop to return: the code after the call still runs, and the hidden
    // screens still exist.
    QCoreApplication::exit(exitCode);
}
