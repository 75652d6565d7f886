#pragma once

// What the program hands to the toolkit: its screens, the one that opens at
// start-up and what a click on each bound control does.

#include "app/toolkit/screenmodel.h"
#include "quiz/quizpattern.h"

#include <algorithm>
#include <span>
#include <string_view>

enum class ClickAction { CheckAnswers, ResetVerdicts, SwitchScreen, EndProgram };
enum class SwitchOrder { HideFirst, ShowFirst };

// What a click on one control of one screen does. A control without a
// binding does nothing when clicked.
struct ClickBinding
{
    std::string_view screen;
    std::string_view control;
    ClickAction action;
    std::string_view target = {};               // of a switch
    SwitchOrder order = SwitchOrder::HideFirst; // of a switch
};

// One screen of the program, with its questions if it is a quiz.
struct ProgramScreen
{
    const ScreenDescription &description;
    std::span<const Question> questions = {};
};

struct ProjectDescription
{
    std::span<const ProgramScreen> screens;
    std::string_view startUpScreen;
    std::span<const ClickBinding> bindings;
};

// The project's screen of that name, or nullptr.
constexpr const ProgramScreen *findScreen(const ProjectDescription &project, std::string_view name)
{
    const auto found = std::find_if(project.screens.begin(), project.screens.end(),
                                    [&](const ProgramScreen &screen) { return screen.description.name == name; });
    return found == project.screens.end() ? nullptr : &*found;
}
