#pragma once

// The arrangement that the three quiz screens share: five questions, each a
// Frame with three options and one verdict label, checked in question order.

#include "app/toolkit/screenmodel.h"

#include <array>
#include <string_view>

struct Question
{
    int number = 0;
    std::string_view frame;
    std::array<std::string_view, 3> options; // top, middle, bottom
    std::string_view rightOption;
    std::string_view verdictLabel;
};

struct QuizScreen
{
    ScreenDescription screen;
    std::array<Question, 5> questions; // in question order
};
