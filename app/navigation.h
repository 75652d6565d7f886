#pragma once

#include "app/toolkit.h"

#include <string_view>

class ScreenRegistry;

enum class SwitchOrder { HideFirst, ShowFirst };

// Hides the source screen and shows the target in the given order, fetching
// each from the registry right before the step that uses it. Stops at the
// first step that fails; the steps before it stay done.
toolkit::Status SwitchScreen(ScreenRegistry &registry, std::string_view source,
                             std::string_view target, SwitchOrder order);

// Ends the program at once: every built screen closes with it, nothing is
// asked and nothing saved.
void EndProgram(ScreenRegistry &registry);
