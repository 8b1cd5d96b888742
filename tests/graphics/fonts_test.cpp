// Tests of the program's fonts: the face they are drawn with, and fonts chosen by their cell height.
#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

TEST(Fonts, EveryFontIsDrawnWithArialsMetricTwin)
{
    for (const bool bold : {false, true}) {
        const QFont font = fontByHeight(13, bold);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(shown.pixelSize(), 13);
        EXPECT_EQ(shown.bold(), bold);
    }
    EXPECT_EQ(fontByHeight(0).pixelSize(), 1);
}

// The chosen size gives the cell height nearest to the one asked for: one pixel more or less would be further off.
TEST(Fonts, CellHeightPicksTheSizeWhoseCellComesNearest)
{
    for (const bool bold : {false, true}) {
        for (const int cell : {10, 30, 50, 80}) {
            const QFont font = fontByCellHeight(cell, bold);
            const int size = font.pixelSize();
            const auto offBy = [&](int pixels) {
                return std::abs(QFontMetricsF(fontByHeight(pixels, bold)).height() - cell);
            };
            EXPECT_LE(offBy(size), offBy(size - 1)) << cell << (bold ? " bold" : "");
            EXPECT_LE(offBy(size), offBy(size + 1)) << cell << (bold ? " bold" : "");
            EXPECT_EQ(font.bold(), bold);
        }
    }
}

// Lettering drawn from a resized face gives exactly the pixels of the QFont of the same size drawn by the painter:
// the picture texts the program draws, a kerned pair and a glyph outside Latin-1, in both weights.
TEST(Fonts, LetteringMatchesThePaintersTextPixelForPixel)
{
    struct Case {
        int cell;
        bool bold;
        QString text;
        QColor colour;
        int x, y;
    };
    const Case cases[] = {
        {30, true, QStringLiteral("O"), Qt::black, 15, 5},
        {30, true, QStringLiteral("X"), QColor(240, 240, 240), 10, 5},
        {80, true, QString(QChar(0x20AC)), QColor(192, 96, 0), 34, 20},
        {50, false, QStringLiteral("select game"), QColor(192, 192, 192), 25, 25},
        {50, false, QStringLiteral("AVATAR Ty, name"), QColor(192, 192, 192), 3, 40},
        {9, true, QStringLiteral("WAVE"), Qt::black, 0, 0},
    };
    for (const Case& c : cases) {
        QImage background(420, 160, QImage::Format_RGB32);
        background.fill(QColor(255, 255, 240));
        QImage painted = background.copy(), lettered = background.copy();
        {
            QPainter p(&painted);
            p.setFont(fontByCellHeight(c.cell, c.bold));
            p.setPen(c.colour);
            p.drawText(QRect(c.x, c.y, 1000, 200), Qt::AlignLeft | Qt::AlignTop, c.text);
        }
        drawLettering(lettered, letteringByCellHeight(c.cell, c.bold), c.colour, c.x, c.y, c.text);
        EXPECT_NE(painted, background) << c.text.toStdString();
        EXPECT_EQ(lettered, painted) << c.text.toStdString() << " cell " << c.cell;
        EXPECT_EQ(letteringByCellHeight(c.cell, c.bold).pixelSize(), fontByCellHeight(c.cell, c.bold).pixelSize());
    }
}

// The whole-pixel metrics that place lettering are those QFontMetrics gives for the QFont of the same size.
TEST(Fonts, LetteringMetricsAreTheFontMetricsOfTheSameSize)
{
    for (const bool bold : {false, true}) {
        for (const int pixels : {9, 11, 13, 16, 19, 20, 27, 45}) {
            const QRawFont face = letteringByHeight(pixels, bold);
            const QFontMetrics metrics(fontByHeight(pixels, bold));
            SCOPED_TRACE(std::to_string(pixels) + (bold ? " bold" : ""));
            EXPECT_EQ(letteringAscent(face), metrics.ascent());
            EXPECT_EQ(letteringHeight(face), metrics.height());
            for (const QString& text : {QStringLiteral("7"), QStringLiteral("Welcome at Nim-games 1..9"),
                                        QStringLiteral("AVATAR Ty")})
                EXPECT_EQ(letteringWidth(face, text), metrics.horizontalAdvance(text)) << text.toStdString();
        }
    }
}

namespace {

// The same text drawn twice on one plain background: by the painter's text and as lettering.
struct DrawnTwice {
    QImage background, painted, lettered;
};

template <typename Paint, typename Letter>
DrawnTwice drawnTwice(QSize size, Paint paint, Letter letter)
{
    DrawnTwice d{QImage(size, QImage::Format_RGB32), {}, {}};
    d.background.fill(QColor(240, 240, 240));
    d.painted = d.background.copy();
    d.lettered = d.background.copy();
    {
        QPainter p(&d.painted);
        paint(p);
    }
    QPainter p(&d.lettered);
    letter(p);
    return d;
}

} // namespace

// On a baseline, lettering gives the pixels of the painter's text drawn at that point.
TEST(Fonts, LetteringOnABaselineMatchesThePaintersTextAtAPoint)
{
    for (const bool bold : {false, true}) {
        const DrawnTwice d = drawnTwice(
            QSize(120, 40),
            [&](QPainter& p) {
                p.setFont(fontByHeight(20, bold));
                p.setPen(QColor(192, 0, 0));
                p.drawText(QPoint(7, 25), QStringLiteral("9 AV"));
            },
            [&](QPainter& p) {
                drawLetteringAt(p, letteringByHeight(20, bold), QColor(192, 0, 0), QPointF(7, 25),
                                QStringLiteral("9 AV"));
            });
        EXPECT_NE(d.painted, d.background);
        EXPECT_EQ(d.lettered, d.painted) << (bold ? "bold" : "regular");
    }
}

// Text lettering cannot draw alike, a right-to-left word or a sign the face lacks, is the painter's text, placed at
// a box's top-left and on a baseline.
TEST(Fonts, TextOutsideLatin1IsThePaintersText)
{
    for (const QString& text : {QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QStringLiteral("Nim \u265E")}) {
        const DrawnTwice d = drawnTwice(
            QSize(160, 80),
            [&](QPainter& p) {
                p.setFont(fontByHeight(20, true));
                p.setPen(QColor(0, 0, 128));
                p.drawText(QRect(5, 3, 150, 40), Qt::AlignLeft | Qt::AlignTop, text);
                p.drawText(QPoint(7, 70), text);
            },
            [&](QPainter& p) {
                const QRawFont face = letteringByHeight(20, true);
                drawLettering(p, face, QColor(0, 0, 128), 5, 3, text);
                drawLetteringAt(p, face, QColor(0, 0, 128), QPointF(7, 70), text);
            });
        EXPECT_NE(d.painted, d.background);
        EXPECT_EQ(d.lettered, d.painted) << text.toStdString();
    }
}
