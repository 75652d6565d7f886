#pragma once

#include "app/toolkit/checkedcalls.h"

class ScreenRegistry;
struct ProjectDescription;

// Whether Qt will find the display it needs. Where Qt's X11 platform alone
// would try and fail, it aborts with advice to reinstall; this says instead,
// in a line of the program's own, which display could not be opened.
bool displayAvailable();

// The application-wide look: style, fonts, names, version and icon.
void setUpApplication();

// Builds the start-up screen, the only one that start-up builds, and shows it.
toolkit::Status showStartUpScreen(ScreenRegistry &registry, const ProjectDescription &project);

// Runs the project until it ends; returns the program's exit code.
int runProject(const ProjectDescription &project);
