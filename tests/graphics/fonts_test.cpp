// Tests of the program's fonts: the face every family is drawn with, and fonts chosen by their cell height.
#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

TEST(Fonts, EveryFamilyTheProgramNamesIsDrawnWithArialsMetricTwin)
{
    for (const char* family : {"Arial", "arial", "MS Sans Serif"}) {
        for (const bool bold : {false, true}) {
            const QFont font = fontByHeight(QString::fromLatin1(family), 13, bold);
            const QFontInfo shown(font);
            EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans")) << family;
            EXPECT_EQ(shown.pixelSize(), 13) << family;
            EXPECT_EQ(shown.bold(), bold) << family;
        }
    }
    EXPECT_EQ(fontByHeight(QStringLiteral("Arial"), 0).pixelSize(), 1);
}

// The chosen size gives the cell height nearest to the one asked for: one pixel more or less would be further off.
TEST(Fonts, CellHeightPicksTheSizeWhoseCellComesNearest)
{
    for (const bool bold : {false, true}) {
        for (const int cell : {10, 30, 50, 80}) {
            const QFont font = fontByCellHeight(QStringLiteral("Arial"), cell, bold);
            const int size = font.pixelSize();
            const auto offBy = [&](int pixels) {
                return std::abs(QFontMetricsF(fontByHeight(QStringLiteral("Arial"), pixels, bold)).height() - cell);
            };
            EXPECT_LE(offBy(size), offBy(size - 1)) << cell << (bold ? " bold" : "");
            EXPECT_LE(offBy(size), offBy(size + 1)) << cell << (bold ? " bold" : "");
            EXPECT_EQ(font.bold(), bold);
        }
    }
}
