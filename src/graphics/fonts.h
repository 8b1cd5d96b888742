// The program's fonts: "Arial" and "MS Sans Serif" by character height or by cell height, on free faces.
#pragma once

#include <QFont>
#include <QString>

// A font whose character height (em) is `pixels`, as the windows' controls ask for it. Every family the program
// names ("Arial", "MS Sans Serif") is drawn with Liberation Sans, Arial's metric twin, so equal sizes share one
// font engine.
QFont fontByHeight(const QString& family, int pixels, bool bold = false);
// A font whose character cell (ascent + descent) is `pixels` high, as text output on bitmaps asks for it.
QFont fontByCellHeight(const QString& family, int pixels, bool bold = false);
