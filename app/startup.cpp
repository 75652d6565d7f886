#include "app/startup.h"

#include "app/failurepolicy.h"
#include "app/project.h"
#include "app/screenfactory.h"
#include "app/screenregistry.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/form.h"
#include "app/toolkit/x11display.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

// The icon's XPM files are C arrays of string literals; compiled in, Qt's own
// XPM reader draws them without an image plugin or a resource.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wwrite-strings"
#include "assets/icon-16.xpm"
#include "assets/icon-32.xpm"
#pragma GCC diagnostic pop

QIcon programIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(icon_32));
    icon.addPixmap(QPixmap(icon_16));
    return icon;
}

// Whether Qt will take its X11 platform and no other: QT_QPA_PLATFORM names
// it, or is not set and no Wayland session makes Qt try Wayland first.
bool qtTakesX11Only()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform == "xcb" || platform.startsWith("xcb:");
    return qgetenv("XDG_SESSION_TYPE") != "wayland";
}

// The window manager takes a few milliseconds to map a new window, while the
// program would only wait. Drawing the screen once meanwhile, into a picture
// of one pixel at the window's pixel ratio, loads its fonts and renders its
// glyphs for the window's first drawing.
void drawOnceOffScreen(QWidget &screen)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(screen.devicePixelRatio());
    screen.render(&scratch);
}

} // namespace

bool displayAvailable()
{
    if (!qtTakesX11Only())
        return true;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fputs("mammals-quiz: нужен графический дисплей X11, но дисплей не задан"
                   " (переменная DISPLAY пуста).\n", stderr);
        return false;
    }
    if (!toolkit::x11DisplayOpens(display)) {
        std::fprintf(stderr, "mammals-quiz: нужен графический дисплей X11, но дисплей «%s»"
                             " открыть не удалось.\n", display);
        return false;
    }
    return true;
}

void setUpApplication()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("mammals-quiz"));
    QApplication::setApplicationVersion(QStringLiteral(MAMMALS_QUIZ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MAMMALS_QUIZ_APP_ID));
    QApplication::setWindowIcon(programIcon());
    // The program ends by EndProgram alone, so that no window event can end
    // it with another exit code.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    addWineMsSansSerif();
}

toolkit::Status showStartUpScreen(ScreenRegistry &registry, const ProjectDescription &project)
{
    const auto screen = registry.GetScreen(project.startUpScreen);
    if (screen.status.failed())
        return screen.status;
    const toolkit::Status shown = toolkit::Show(screen.value);
    if (!shown.failed())
        drawOnceOffScreen(*screen.value);
    return shown;
}

int runProject(const ProjectDescription &project)
{
    setUpApplication();
    ScreenRegistry registry(screenFactory(project));
    if (const toolkit::Status shown = showStartUpScreen(registry, project); shown.failed()) {
        handleUntrappedFailure(shown, registry);
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
