// The program's fonts by character height or by cell height, on one free face, and lettering drawn from it.
#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

#include <map>
#include <utility>

class QColor;
class QImage;
class QPainter;

// A font whose character height (em) is `pixels`, as the windows' controls ask for it. Both families the program's
// windows were drawn with ("Arial" and "MS Sans Serif") are drawn with Liberation Sans, Arial's metric twin, so a
// size is one font engine whatever the text.
QFont fontByHeight(int pixels, bool bold = false);
// A font whose character cell (ascent + descent) is `pixels` high, as text output on bitmaps asks for it.
QFont fontByCellHeight(int pixels, bool bold = false);

// Faces for lettering: the faces of fontByHeight and fontByCellHeight, for text the program paints itself. Each is a
// resized copy of the one 13-pixel face of its weight, which spares the font search and set-up that a new size of
// a QFont costs.
QRawFont letteringByHeight(int pixels, bool bold);
QRawFont letteringByCellHeight(int cellPixels, bool bold);

// Lettering faces kept for their glyphs, which a face renders once: one per size and weight, made on first use.
// References stay valid while the cache lives.
class LetteringFaces {
public:
    const QRawFont& byHeight(int pixels, bool bold);

private:
    std::map<std::pair<int, bool>, QRawFont> m_faces;
};

// Whole-pixel metrics of a lettering face, as QFontMetrics gives them for the QFont of the same size.
int letteringAscent(const QRawFont& face);
int letteringHeight(const QRawFont& face);
int letteringWidth(const QRawFont& face, const QString& text);

// Draws `text` with its box's top-left at (x, y): the same pixels as QPainter::drawText into a rectangle at (x, y)
// aligned left and top, with the QFont of the same size. Text outside Latin-1 (but for the euro sign) is drawn by
// the painter with that font.
void drawLettering(QPainter& painter, const QRawFont& face, const QColor& colour, int x, int y, const QString& text);
void drawLettering(QImage& image, const QRawFont& face, const QColor& colour, int x, int y, const QString& text);
// The same with the baseline starting at `origin`, as QPainter::drawText at a point.
void drawLetteringAt(QPainter& painter, const QRawFont& face, const QColor& colour, QPointF origin,
                     const QString& text);
