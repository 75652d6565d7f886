#pragma once

#include "app/navigation.h"

#include <span>
#include <string_view>

class Form;
class ScreenRegistry;

enum class ClickAction { CheckAnswers, ResetVerdicts, SwitchScreen, EndProgram };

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

// Connects the clicks of the screen's bound controls to their actions.
void bindClicks(Form &screen, std::span<const ClickBinding> bindings, ScreenRegistry &registry);
