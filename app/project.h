#pragma once

#include "app/clickbindings.h"
#include "app/screenmodel.h"

#include <span>
#include <string_view>

// What the program hands to the toolkit: its screens, the one that opens at
// start-up and what a click on each bound control does.
struct ProjectDescription
{
    std::span<const ScreenDescription *const> screens;
    std::string_view startUpScreen;
    std::span<const ClickBinding> bindings;
};

// The mammals quiz itself.
extern const ProjectDescription mammalsQuiz;
