#include "support/testsupport.h"

#include "app/project.h"
#include "app/screenregistry.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

QList<Form *> builtScreens()
{
    QList<Form *> screens;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<Form *>(widget))
            screens.append(form);
    }
    return screens;
}

QList<Form *> visibleScreens()
{
    QList<Form *> screens = builtScreens();
    screens.removeIf([](const Form *form) { return !form->isVisible(); });
    return screens;
}

QStringList namesOf(const QList<Form *> &screens)
{
    QStringList names;
    for (const Form *screen : screens)
        names.append(screen->objectName());
    names.sort();
    return names;
}

Form *showScreen(ScreenRegistry &registry, const QString &name)
{
    const auto screen = registry.GetScreen(name.toStdString());
    if (screen.status.failed() || toolkit::Show(screen.value).failed())
        return nullptr;
    return QTest::qWaitForWindowActive(screen.value) ? screen.value : nullptr;
}

void clickControl(Form &screen, std::string_view control)
{
    QWidget *widget = screen.control<QWidget>(control);
    QVERIFY2(widget, qPrintable(QStringLiteral("no control %1").arg(toQString(control))));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QList<const ScreenDescription *> allScreens()
{
    return {mammalsQuiz.screens.begin(), mammalsQuiz.screens.end()};
}

const ControlDescription *findDescription(const ScreenDescription &screen, std::string_view name)
{
    const auto found = std::find_if(screen.controls.begin(), screen.controls.end(),
                                    [&](const ControlDescription &c) { return c.name == name; });
    return found == screen.controls.end() ? nullptr : &*found;
}
