#pragma once

#include "app/project.h"

// The mammals quiz: its four screens and their click bindings.
extern const ProjectDescription mammalsQuiz;
