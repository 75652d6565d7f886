#pragma once

// What the widget tests share: the application set up as the program sets it
// up, and ways to reach and click the controls of built screens.

#include "app/form.h"

#include <QList>
#include <QStringList>

#include <string_view>

class ScreenRegistry;
struct ScreenDescription;
struct ControlDescription;

// The screen of that name from the registry, shown and active; nullptr if
// it could not be fetched, shown or activated.
Form *showScreen(ScreenRegistry &registry, const QString &name);

// Every screen window that exists, and those that are visible.
QList<Form *> builtScreens();
QList<Form *> visibleScreens();

// The screens' names, sorted.
QStringList namesOf(const QList<Form *> &screens);

// A left click in the middle of the named control of the screen.
void clickControl(Form &screen, std::string_view control);

// The four screens' descriptions, and one control's description by name.
QList<const ScreenDescription *> allScreens();
const ControlDescription *findDescription(const ScreenDescription &screen, std::string_view name);
