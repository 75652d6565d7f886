/*
 * Describes the quiz as constant tables: the screens with their questions, the rows that tie a
 * control to an action, and the project that refers to both. Names are compared as plain strings
 * when a screen is built and bound, so a row must spell its screen, control and target exactly as
 * the screen descriptions do.
 */
#include "app/mammalsquiz.h"

#include "library/biblioteka.h"
#include "quiz/quizzes.h"

namespace {

using enum ClickAction;
using enum SwitchOrder;

constexpr ProgramScreen screens[] = {
    {Animals1.screen, Animals1.questions},
    {Animals2.screen, Animals2.questions},
    {Animals3.screen, Animals3.questions},
    {biblioteka},
};

// Actions other than SwitchScreen leave target and order at their defaults. The way from Animals3
// to biblioteka is the one row that shows its target before hiding its source.
constexpr ClickBinding bindings[] = {
    {"Animals1", "Command1", CheckAnswers},
    {"Animals1", "Command2", ResetVerdicts},
    {"Animals1", "Библиотека", SwitchScreen, "biblioteka", HideFirst},
    {"Animals1", "Выход", EndProgram},
    {"Animals1", "Далее", SwitchScreen, "Animals2", HideFirst},
    {"Animals2", "Command1", CheckAnswers},
    {"Animals2", "Command2", ResetVerdicts},
    {"Animals2", "Out", EndProgram},
    {"Animals2", "вбиблиотеку", SwitchScreen, "biblioteka", HideFirst},
    {"Animals2", "Далее", SwitchScreen, "Animals3", HideFirst},
    {"Animals2", "назад", SwitchScreen, "Animals1", HideFirst},
    {"Animals3", "Command1", CheckAnswers},
    {"Animals3", "Command2", ResetVerdicts},
    {"Animals3", "Out", EndProgram},
    {"Animals3", "вбиблиотеку", SwitchScreen, "biblioteka", ShowFirst},
    {"Animals3", "назад", SwitchScreen, "Animals2", HideFirst},
    {"biblioteka", "Label1", SwitchScreen, "Animals1", HideFirst},
    {"biblioteka", "Label2", SwitchScreen, "Animals2", HideFirst},
    {"biblioteka", "Label3", SwitchScreen, "Animals3", HideFirst},
    {"biblioteka", "Label4", EndProgram},
};

} // namespace

// A constexpr variable would have internal linkage by default; the extern declaration in the
// header makes this one visible to other files.
constexpr ProjectDescription mammalsQuiz = {
    .screens = screens,
    .startUpScreen = "Animals1",
    .bindings = bindings,
};
