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

// The one face of each weight that the program loads (the name and password boxes use the bold one as it is);
// every other size is a resized copy of it.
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

} // namespace

QFont fontByHeight(int pixels, bool bold)
{
    QFont font(installedFamily());
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QFont fontByHeight(const QString&, int pixels, bool bold)
{
    return fontByHeight(pixels, bold);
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

qreal letteringAdvance(const QRawFont& face, const QString& text)
{
    qreal width = 0;
    for (const QPointF& advance : kernedAdvances(face, face.glyphIndexesForString(text))) width += advance.x();
    return width;
}

int letteringWidth(const QRawFont& face, const QString& text)
{
    return qRound(letteringAdvance(face, text));
}

void drawLettering(QPainter& painter, const QRawFont& face, const QColor& colour, int x, int y, const QString& text)
{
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
