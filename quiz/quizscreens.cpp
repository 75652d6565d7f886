/*
 * Maps a screen name to its questions, as a span into static constants.
 */
#include "quiz/quizscreens.h"

std::span<const Question> questionsOf(std::string_view screen)
{
    for (const QuizScreen *quiz : {&Animals1, &Animals2, &Animals3}) {
        if (quiz->screen.name == screen)
            return quiz->questions;
    }
    return {};
}
