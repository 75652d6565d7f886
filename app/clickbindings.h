#pragma once

#include "app/project.h"

#include <span>

class Form;
class ScreenRegistry;

// Connects the clicks of the screen's bound controls to their actions; a quiz's
// check and reset work on its questions.
void bindClicks(Form &screen, std::span<const ClickBinding> bindings,
                std::span<const Question> questions, ScreenRegistry &registry);
