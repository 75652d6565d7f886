#pragma once

#include "app/project.h"
#include "app/toolkit/checkedcalls.h"

#include <cstdlib>
#include <string_view>

class ScreenRegistry;

// Hides the source screen and shows the target in the given order, fetching
// each from the registry right before the step that uses it. Stops at the
// first step that fails; the steps before it stay done.
toolkit::Status SwitchScreen(ScreenRegistry &registry, std::string_view source,
                             std::string_view target, SwitchOrder order);

// The one way the program ends: every built screen closes at once, so that
// no click queued for one runs, and the event loop returns the exit code.
// Nothing is asked and nothing saved.
void EndProgram(ScreenRegistry &registry, int exitCode = EXIT_SUCCESS);
