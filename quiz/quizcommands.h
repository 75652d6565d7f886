#pragma once

// The check and reset commands of every quiz screen. Each works on the screen
// whose button was clicked, question by question in question order, and stops
// at the first call that fails.

#include "app/toolkit/checkedcalls.h"
#include "quiz/quizpattern.h"

#include <span>

class Form;

// Shows beside every question whether its right option is selected.
toolkit::Status CheckAnswers(Form &screen, std::span<const Question> questions);

// Empties and hides every verdict; selections and colours stay as they are.
toolkit::Status ResetVerdicts(Form &screen, std::span<const Question> questions);
