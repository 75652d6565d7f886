#pragma once

#include "app/toolkit/checkedcalls.h"

class ScreenRegistry;
struct ProjectDescription;

// The application-wide look: style, fonts, names, version and icon.
void setUpApplication();

// Builds the start-up screen, the only one that start-up builds, and shows it.
toolkit::Status showStartUpScreen(ScreenRegistry &registry, const ProjectDescription &project);

// Runs the project until it ends; returns the program's exit code.
int runProject(const ProjectDescription &project);
