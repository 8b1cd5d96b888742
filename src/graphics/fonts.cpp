// The program's fonts by character height or by cell height, on one free face, and lettering drawn from it.
#include "graphics/fonts.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Both faces the program names are drawn with Liberation Sans, Arial's metric twin (the old bitmap face has no
// free twin). Asking for it by its own name spares a failed search and a fallback for every font.
const QString& installedFamily()
{
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}

// The face of each weight that every lettering size is a resized copy of: 13 pixels, the size of the game text and
// (bold) of the name and password boxes, the message line and the score panel.
QRawFont sharedFace(bool bold)
{
    return QRawFont::fromFont(fontByHeight(13, bold));
}

// Cell height per pixel of character height, from the face's own ascent and descent (a scalable face scales
// linearly). Resizing a raw font reuses its face without a new font search.
double measureCellPerPixel(bool bold)
{
    constexpr int measuredPixels = 100;
    QRawFont face = sharedFace(bold);
    face.setPixelSize(measuredPixels);
    const double measured = (face.ascent() + face.descent()) / measuredPixels;
    return measured > 0 ? measured : 1.0;
}

double cellPerPixel(bool bold)
{
    // Measured once per weight.
    if (bold) {
        static const double ratio = measureCellPerPixel(true);
        return ratio;
    }
    static const double ratio = measureCellPerPixel(false);
    return ratio;
}

int pixelsForCell(int cellPixels, bool bold)
{
    return std::max(1, int(std::lround(cellPixels / cellPerPixel(bold))));
}

QList<QPointF> kernedAdvances(const QRawFont& face, const QList<quint32>& glyphs)
{
    // Kerned, as the text layout of a QFont places them.
    return face.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
}

// The exact advance of `text`, as the painter's text layout sums it.
qreal letteringAdvance(const QRawFont& face, const QString& text)
{
    qreal width = 0;
    for (const QPointF& advance : kernedAdvances(face, face.glyphIndexesForString(text))) width += advance.x();
    return width;
}

// Whether lettering draws `text` as the painter would: one glyph of the face after another, left to right. That
// holds for Latin-1 and the golden coin's euro sign; other text may need another face, joined letters or the
// other direction.
bool letteringDrawsAlike(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF || c.unicode() == 0x20AC; });
}

// Text lettering cannot draw alike, drawn by the painter with the font `face` was cut for; `draw` places it.
template <typename Draw>
void drawWithFontOf(QPainter& painter, const QRawFont& face, const QColor& colour, Draw draw)
{
    painter.save();
    painter.setFont(fontByHeight(qRound(face.pixelSize()), face.weight() > QFont::Normal));
    painter.setPen(colour);
    draw();
    painter.restore();
}

} // namespace

QFont fontByHeight(int pixels, bool bold)
{
    QFont font(installedFamily());
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QFont fontByCellHeight(int pixels, bool bold)
{
    return fontByHeight(pixelsForCell(pixels, bold), bold);
}

QRawFont letteringByHeight(int pixels, bool bold)
{
    QRawFont face = sharedFace(bold);
    face.setPixelSize(std::max(1, pixels));
    return face;
}

QRawFont letteringByCellHeight(int cellPixels, bool bold)
{
    return letteringByHeight(pixelsForCell(cellPixels, bold), bold);
}

const QRawFont& LetteringFaces::byHeight(int pixels, bool bold)
{
    QRawFont& face = m_faces[{pixels, bold}];
    if (!face.isValid())
        face = letteringByHeight(pixels, bold);
    return face;
}

int letteringAscent(const QRawFont& face)
{
    return qRound(face.ascent());
}

int letteringHeight(const QRawFont& face)
{
    // Each rounded on its own, as the font's metrics are.
    return qRound(face.ascent()) + qRound(face.descent());
}

int letteringWidth(const QRawFont& face, const QString& text)
{
    return qRound(letteringAdvance(face, text));
}

void drawLettering(QPainter& painter, const QRawFont& face, const QColor& colour, int x, int y, const QString& text)
{
    if (!letteringDrawsAlike(text)) {
        drawWithFontOf(painter, face, colour, [&] {
            painter.drawText(QRectF(x, y, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        });
        return;
    }
    drawLetteringAt(painter, face, colour, QPointF(x, y + face.ascent()), text);
}

void drawLettering(QImage& image, const QRawFont& face, const QColor& colour, int x, int y, const QString& text)
{
    QPainter painter(&image);
    drawLettering(painter, face, colour, x, y, text);
}

void drawLetteringAt(QPainter& painter, const QRawFont& face, const QColor& colour, QPointF origin,
                     const QString& text)
{
    if (!letteringDrawsAlike(text)) {
        drawWithFontOf(painter, face, colour, [&] { painter.drawText(origin, text); });
        return;
    }
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = kernedAdvances(face, glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        positions.append(origin);
        origin.rx() += advances.value(i).x();
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.save();
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}
