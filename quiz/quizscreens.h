#pragma once

#include "quiz/quizscreen.h"

#include <span>
#include <string_view>

extern const QuizScreen Animals1; // monotremes
extern const QuizScreen Animals2; // marsupials
extern const QuizScreen Animals3; // placental mammals

// The questions of the quiz screen with that name; none for any other screen.
std::span<const Question> questionsOf(std::string_view screen);
