#pragma once

#include "quiz/quizpattern.h"

extern const QuizScreen Animals1; // monotremes
extern const QuizScreen Animals2; // marsupials
extern const QuizScreen Animals3; // placental mammals
