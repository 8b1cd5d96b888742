// Placing a window in the middle of the screen it is shown on.
#pragma once

class QWidget;

// Moves the top-level `window` so that its frame is centred on the available area of its screen.
void centreOnScreen(QWidget& window);
