#pragma once

#include "app/toolkit/screenmodel.h"

#include <memory>

class Form;

// Builds a screen's window and all its controls, hidden, in the state that the
// description gives. Returns nullptr, with a warning, for a description that
// names an unknown parent or one name twice.
std::unique_ptr<Form> buildScreen(const ScreenDescription &description);
