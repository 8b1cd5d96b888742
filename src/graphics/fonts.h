// The program's fonts: "Arial" and "MS Sans Serif" by character height or by cell height, on free faces.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

class QColor;
class QImage;

// A font whose character height (em) is `pixels`, as the windows' controls ask for it. Every family the program
// names ("Arial", "MS Sans Serif") is drawn with Liberation Sans, Arial's metric twin, so equal sizes share one
// font engine.
QFont fontByHeight(const QString& family, int pixels, bool bold = false);
// A font whose character cell (ascent + descent) is `pixels` high, as text output on bitmaps asks for it.
QFont fontByCellHeight(const QString& family, int pixels, bool bold = false);

// The face of fontByCellHeight(family, pixels, bold) for lettering on pictures. It is a resized copy of a face the
// windows use anyway, which spares the font search and set-up that a new size of a QFont costs.
QRawFont letteringFace(int cellPixels, bool bold);
// Draws `text` with its box's top-left at (x, y): the same pixels as QPainter::drawText into a rectangle at (x, y)
// aligned left and top, with the QFont of the same size.
void drawLettering(QImage& image, const QRawFont& face, const QColor& colour, int x, int y, const QString& text);
