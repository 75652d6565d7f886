#pragma once

// The faces that the screens name are Windows fonts. Each is drawn by the
// first of its installed stand-ins that draws the requested pixel size, at
// the screens' device pixel ratio, and weight and, for the Cyrillic character
// set, has Cyrillic letters.

#include "app/toolkit/screenmodel.h"

class QFont;

// Makes Wine's "MS Sans Serif" known to Qt: Debian keeps it outside
// fontconfig's search path.
void addWineMsSansSerif();

QFont toQFont(const FontDescription &font);
