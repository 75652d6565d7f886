#pragma once

#include "app/toolkit/checkedcalls.h"

#include <functional>

class ScreenRegistry;

// A failure that no handler traps is written to stderr and shown in a message
// box; once the learner closes it, the program ends with exit code 1.
void handleUntrappedFailure(const toolkit::Status &failure, ScreenRegistry &registry);

// Tests take the failures themselves instead; an empty handler restores the
// message box and the end.
using FailureHandler = std::function<void(const toolkit::Status &)>;
void setUntrappedFailureHandler(FailureHandler handler);
