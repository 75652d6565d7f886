#pragma once

// What the widget tests share: the screens as the program makes them, ways to
// reach and click their controls, and what a failure or an ending leaves.

#include "app/project.h"
#include "app/toolkit/checkedcalls.h"
#include "app/toolkit/form.h"

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QStringList>

#include <memory>
#include <string_view>

class QColor;
class QImage;
class QRect;
class ScreenRegistry;

Q_DECLARE_METATYPE(toolkit::Call)

// A registry that makes the program's own screens.
std::unique_ptr<ScreenRegistry> makeRegistry();

// The screen of that name from the registry, shown and active; nullptr if
// it could not be fetched, shown or activated.
Form *showScreen(ScreenRegistry &registry, const QString &name);

// Every screen window that exists, and those that are visible.
QList<Form *> builtScreens();
QList<Form *> visibleScreens();

// The screens' names, sorted.
QStringList namesOf(const QList<Form *> &screens);

// A left click in the middle of the named control of the screen; false, with
// the test failed, if the screen has no such control.
[[nodiscard]] bool clickControl(Form &screen, std::string_view control);

// What the application's event loop returns when nothing ended it.
inline constexpr int StillRunning = 99;

// Clicks the screen's window at that point (or the middle of the named
// control) inside a running event loop, as the program runs, and returns the
// code that the loop ends with: StillRunning unless the click ended it.
int exitCodeOfClick(Form &screen, QPoint at);
int exitCodeOfClick(Form &screen, std::string_view control);

// The program's screens, its quizzes alone, and one of them by name.
QList<const ProgramScreen *> allScreens();
QList<const ProgramScreen *> allQuizzes();
const ProgramScreen &screenNamed(const QString &name);
const ControlDescription *findDescription(const ScreenDescription &screen, std::string_view name);

// A data column "screen" with one row for each screen, or each quiz.
void addScreenRows();
void addQuizRows();

// The names of the screen's selected options, sorted.
QStringList selectedOptions(const Form &screen);

// What the learner leaves on a quiz: the options selected and, in question
// order, each verdict label's visibility, text and colour.
QStringList quizState(const Form &quiz);

// How many pixels of the image's area are exactly that colour.
int pixelsOf(const QImage &image, const QRect &area, const QColor &colour);

// A call that failed, as a test records it.
struct FailedCall
{
    toolkit::Call call;
    QString target;

    bool operator==(const FailedCall &) const = default;
};
char *toString(const FailedCall &failed);
using FailedCalls = QList<FailedCall>;

inline FailedCall failedCallOf(const toolkit::Status &failure)
{
    return {failure.call(), failure.target()};
}
