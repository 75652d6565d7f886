#pragma once

#include "app/screenregistry.h"

struct ProjectDescription;

// Makes the project's screens for the registry: each is built from its
// description, its bound clicks run their handlers, and closing it from the
// window frame ends the program.
ScreenRegistry::Factory screenFactory(const ProjectDescription &project);
