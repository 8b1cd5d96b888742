// The light colours every window of the program is drawn in, whatever the desktop's theme.
#pragma once

#include <QPalette>

// The light button face the board art, the panels and the coloured captions were made for, with white boxes and
// black text, and the shades of edges, highlights and disabled controls that go with it.
QPalette lightPalette();

// Makes the light palette the application's, in place of the one the desktop's theme offers: a dark theme would
// put the program's dark captions on dark grey beside its light board. Fonts, scaling and the rest stay the
// desktop's. Called once, before the first window is made.
void useLightPalette();
