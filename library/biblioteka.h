#pragma once

#include "app/toolkit/screenmodel.h"

// The library screen.
extern const ScreenDescription biblioteka;
