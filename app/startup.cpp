#include "app/startup.h"

#include "app/failurepolicy.h"
#include "app/project.h"
#include "app/screenfactory.h"
#include "app/screenregistry.h"
#include "app/toolkit/fonts.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

namespace {

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon-32.xpm"));
    icon.addFile(QStringLiteral(":/assets/icon-16.xpm"));
    return icon;
}

} // namespace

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
    return toolkit::Show(screen.value);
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
