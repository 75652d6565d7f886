#pragma once

#include "app/screenmodel.h"

// The library screen.
extern const ScreenDescription biblioteka;
