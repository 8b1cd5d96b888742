// Tests of the drawing surface: defaults, pen masks, colours and priorities, dashes, lines and ChangedRect.
#include "graphics/xbitmap.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <vector>

TEST(XBitmapSurface, StartsWithTheDocumentedDefaults)
{
    TXBitmap b;
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 10);
    EXPECT_EQ(b.PenWidth(), 1);
    EXPECT_EQ(b.PenRadius(), 0);
    EXPECT_EQ(b.PenColor(), 0u);
    EXPECT_EQ(b.PenPriority(), 0);
    EXPECT_EQ(b.FillColor(), 0xFFFFFFu);
    EXPECT_EQ(b.FillPriority(), 3);
    EXPECT_EQ(b.LineStyle(), 0xFFFF);
    EXPECT_TRUE(b.Filled);
    EXPECT_EQ(b.LineEnds, 0);
    EXPECT_EQ(b.ChangedRect, (TRect{-1, -1, -1, -1}));
    EXPECT_EQ(b.ClipRect(), (TRect{0, 0, 10, 10}));
    EXPECT_EQ(b.image().format(), QImage::Format_RGB32);
}

TEST(XBitmapSurface, ResizingKeepsSettingsAndPictureAndMovesTheClipRect)
{
    TXBitmap b;
    b.SetPenWidth(3);
    b.SetPenColor(rgbColor(255, 0, 0));
    b.SetPixel(2, 3, pixelWord(1, 2, 3));
    b.SetWidth(641);
    b.SetHeight(481);
    EXPECT_EQ(b.Width(), 641);
    EXPECT_EQ(b.Height(), 481);
    EXPECT_EQ(b.ClipRect(), (TRect{0, 0, 641, 481}));
    EXPECT_EQ(b.PenWidth(), 3);
    EXPECT_EQ(b.PenColor(), 0xFF0000u);
    EXPECT_EQ(b.GetPixel(2, 3), pixelWord(1, 2, 3));
    EXPECT_EQ(b.GetPixel(640, 480), 0xFFFFFFu);

    b.SetWidth(0);
    EXPECT_EQ(b.ClipRect(), (TRect{0, 0, 0, 481}));
    b.Line(0, 0, 5, 5); // nothing to draw on, and nothing must break
    b.SetWidth(4);
    EXPECT_EQ(b.ClipRect(), (TRect{0, 0, 4, 481}));
}

TEST(XBitmapPen, WidthIsCappedAt32AndSettingItAgainChangesNothing)
{
    TXBitmap b;
    b.SetPenWidth(40);
    EXPECT_EQ(b.PenWidth(), 32);
    EXPECT_EQ(b.PenRadius(), 15);
    EXPECT_EQ(b.PenMask()[16], 0xFFFFFFFFu);
    const auto mask = b.PenMask();
    b.SetPenWidth(32);
    EXPECT_EQ(b.PenMask(), mask);
}

TEST(XBitmapPen, MasksOfWidthsOneToEightAreSampledDiscs)
{
    const std::vector<std::vector<std::uint32_t>> expected = {
        {0b1},
        {0b11, 0b11},
        {0b111, 0b111, 0b111},
        {0b0110, 0b1111, 0b1111, 0b0110},
        {0b01110, 0b11111, 0b11111, 0b11111, 0b01110},
        {0b011110, 0b111111, 0b111111, 0b111111, 0b111111, 0b011110},
        {0b0011100, 0b0111110, 0b1111111, 0b1111111, 0b1111111, 0b0111110, 0b0011100},
        {0b00111100, 0b01111110, 0b11111111, 0b11111111, 0b11111111, 0b11111111, 0b01111110, 0b00111100},
    };
    for (int w = 1; w <= 8; ++w) {
        TXBitmap b;
        b.SetPenWidth(w);
        EXPECT_EQ(b.PenRadius(), (w - 1) / 2);
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(b.PenMask()[i], i < w ? expected[w - 1][i] : 0u) << "width " << w << " row " << i;
    }
}

TEST(XBitmapPen, StampPenWritesTheMaskFromTheRadiusOffsetAndClips)
{
    TXBitmap b;
    b.SetPenWidth(4); // radius 1: covers x-1 .. x+2, corners off
    b.StampPen(5, 5);
    PixelSet expected;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!((i == 0 || i == 3) && (j == 0 || j == 3)))
                expected.insert({4 + j, 4 + i});
    EXPECT_EQ(inked(b), expected);

    TXBitmap c;
    c.SetPenWidth(3);
    c.StampPen(0, 9);
    EXPECT_EQ(inked(c), (PixelSet{{0, 8}, {1, 8}, {0, 9}, {1, 9}}));
}

TEST(XBitmapColour, ColoursAreStoredRedBlueSwappedWithThePriorityInTheLowBits)
{
    TXBitmap b;
    b.SetPenColor(rgbColor(255, 0, 0));
    EXPECT_EQ(b.PenColor(), 0xFF0000u);
    b.SetPenPriority(6); // only the low two bits count
    EXPECT_EQ(b.PenPriority(), 2);
    EXPECT_EQ(b.PenColor(), 0xFF0002u);
    b.SetPenColor(0xFFFFFFFFu); // top byte dropped, low bits replaced by the priority
    EXPECT_EQ(b.PenColor(), 0xFFFFFEu);

    b.SetFillColor(rgbColor(1, 2, 255));
    EXPECT_EQ(b.FillColor(), 0x0102FFu);
    b.SetFillPriority(0);
    EXPECT_EQ(b.FillColor(), 0x0102FCu);
    EXPECT_EQ(SwapRedBlue(0x12345678u), 0x00785634u);
}

TEST(XBitmapColour, APixelIsOverwrittenOnlyWhenItsPriorityIsAtLeastTheColours)
{
    for (std::uint32_t drawn = 0; drawn < 4; ++drawn) {
        for (std::uint32_t existing = 0; existing < 4; ++existing) {
            TXBitmap b;
            const std::uint32_t old = pixelWord(10, 20, 0x30) | existing;
            for (int x = 0; x < 10; ++x)
                b.SetPixel(x, 2, old);
            const std::uint32_t colour = pixelWord(200, 100, 0x40) | drawn;
            b.HSpan(0, 2, 9, colour);
            b.VSpan(9, 0, 9, colour);
            const std::uint32_t want = existing >= drawn ? colour : old;
            for (int x = 0; x < 9; ++x) // covers the vector path and the tail of HSpan
                EXPECT_EQ(b.GetPixel(x, 2), want) << "drawn " << drawn << " existing " << existing;
            EXPECT_EQ(b.GetPixel(9, 0), colour); // white has priority 3: everything lands
        }
    }
}

TEST(XBitmapColour, DefaultFillDoesNotCoverAnEarlierPenButFillPriorityZeroDoes)
{
    TXBitmap b;
    b.Line(0, 5, 9, 5); // pen priority 0
    b.HSpan(0, 5, 9, b.FillColor());
    EXPECT_EQ(b.GetPixel(4, 5), 0u);
    b.SetFillPriority(0);
    b.SetFillColor(rgbColor(0, 255, 0));
    b.HSpan(0, 5, 9, b.FillColor());
    EXPECT_EQ(b.GetPixel(4, 5), pixelWord(0, 255, 0));
}

TEST(XBitmapPixels, GetAndSetPixelIgnoreEverythingOutsideTheBitmap)
{
    TXBitmap b;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 10}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(b.GetPixel(x, y), 0xFFFFFFu);
        b.SetPixel(x, y, 0);
    }
    EXPECT_TRUE(inked(b).empty());
    b.SetPixel(3, 3, 0x000000u); // no priority test
    b.SetPixel(3, 3, 0x123457u);
    EXPECT_EQ(b.GetPixel(3, 3), 0x123457u);
    EXPECT_EQ(b.ChangedRect, (TRect{-1, -1, -1, -1}));
}

TEST(XBitmapPixels, SpansPutTheirEndsInOrderAndClip)
{
    TXBitmap b;
    b.HSpan(12, 4, -3, 0);
    b.VSpan(2, 20, 6, 0);
    PixelSet expected;
    for (int x = 0; x < 10; ++x)
        expected.insert({x, 4});
    for (int y = 6; y < 10; ++y)
        expected.insert({2, y});
    EXPECT_EQ(inked(b), expected);
    b.HSpan(0, -1, 9, 0);
    b.VSpan(10, 0, 9, 0);
    EXPECT_EQ(inked(b), expected);
}

TEST(XBitmapLine, ZeroLengthLineIsOnePlotWithItsChangedRect)
{
    TXBitmap b;
    b.SetPenWidth(3);
    b.Line(5, 5, 5, 5);
    PixelSet disc;
    for (int y = 4; y <= 6; ++y)
        for (int x = 4; x <= 6; ++x)
            disc.insert({x, y});
    EXPECT_EQ(inked(b), disc);
    EXPECT_EQ(b.ChangedRect, (TRect{2, 2, 8, 8})); // m = 3 div 2 + 2
    b.Line(1, 1, 1, 1);
    EXPECT_EQ(b.ChangedRect, (TRect{0, 0, 4, 4})); // clipped
}

TEST(XBitmapLine, BoardWideLineCoversBothEndsAndClipsItsChangedRect)
{
    TXBitmap b;
    sizeSurface(b, 641, 481);
    b.Line(0, 220, 640, 220);
    EXPECT_EQ(b.ChangedRect, (TRect{0, 218, 641, 222})); // m = 1 div 2 + 2
    PixelSet row;
    for (int x = 0; x <= 640; ++x)
        row.insert({x, 220});
    EXPECT_EQ(inked(b), row);
}

TEST(XBitmapLine, StepsFollowSinglePrecisionStepsAndTruncatedRounding)
{
    struct Case {
        int x1, y1, x2, y2;
        PixelSet expected;
    };
    const std::vector<Case> cases = {
        // The tie is x-major: 11 points on the diagonal.
        {0, 0, 9, 9, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        // Half-way minor positions round up (+0.5 then truncation).
        {0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        // Truncation is toward zero: fy = -0.5 becomes row 0, not row -1.
        {3, -3, 5, 0, {{4, 0}, {5, 0}}},
        // Running backwards along y.
        {2, 6, 2, 3, {{2, 3}, {2, 4}, {2, 5}, {2, 6}}},
    };
    for (const Case& c : cases) {
        TXBitmap b;
        b.Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(inked(b), c.expected) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
    TXBitmap d;
    d.Line(0, 0, 10, 10);
    EXPECT_EQ(inked(d).size(), 10u); // the eleventh point (10, 10) lies outside the 10 x 10 surface
}

// Which steps of a horizontal line along row 40 starting at x = 10 get a pen stamp.
static std::vector<int> stampedSteps(int width, int style, int length)
{
    TXBitmap b;
    sizeSurface(b, 200, 80);
    b.SetPenWidth(width);
    b.SetLineStyle(style);
    b.Line(10, 40, 10 + length, 40);
    // Walk the row: a stamp at step k covers the pen's centre row from x - r to x - r + width - 1.
    std::vector<int> steps;
    const int r = (width - 1) / 2;
    const auto centre = [&](int k) { return b.GetPixel(10 + k - r, 40) == 0; };
    // Reconstruct greedily: step k is stamped when its leftmost column is inked and the previous
    // stamped step cannot explain it.
    int coveredTo = -1000;
    for (int k = 0; k <= length; ++k) {
        if (centre(k) && 10 + k - r > coveredTo) {
            steps.push_back(k);
            coveredTo = 10 + k - r + width - 1;
        }
    }
    return steps;
}

TEST(XBitmapLine, DashPatternsStampByStepWithTheLookAhead)
{
    // Width 1: pattern 1 stamps every other step.
    EXPECT_EQ(stampedSteps(1, 1, 9), (std::vector<int>{0, 2, 4, 6, 8}));
    // Width 3: pattern 1 keeps only the first step of every on-bit.
    EXPECT_EQ(stampedSteps(3, 1, 30), (std::vector<int>{0, 6, 12, 18, 24, 30}));

    // Pattern 2 at width 3: steps 0-3, 12-15, 24-27 (contiguous stamps, so read the inked columns).
    TXBitmap b;
    sizeSurface(b, 200, 80);
    b.SetPenWidth(3);
    b.SetLineStyle(2);
    b.Line(10, 40, 40, 40);
    PixelSet centreRow;
    for (auto [x, y] : inked(b))
        if (y == 40)
            centreRow.insert({x, y});
    PixelSet expected;
    for (int start : {0, 12, 24})
        for (int k = start; k <= start + 3; ++k)
            for (int dx = -1; dx <= 1; ++dx)
                expected.insert({10 + k + dx, 40});
    EXPECT_EQ(centreRow, expected);
}

TEST(XBitmapLine, DashTestUsesSinglePrecisionReciprocalOfTheWidth)
{
    // 1/25 in single precision is just below 0.04, so step 50 still reads bit 1 (off) of 0xAAAA.
    // Exact arithmetic would stamp step 50 and ink column 10 + 50 - 12.
    TXBitmap b;
    sizeSurface(b, 200, 80);
    b.SetPenWidth(25);
    b.SetLineStyle(1);
    b.Line(10, 40, 90, 40);
    EXPECT_EQ(b.GetPixel(10 + 50 - 12, 40), 0xFFFFFFu);
    EXPECT_EQ(b.GetPixel(10 + 51 - 12, 40), 0u);
}

TEST(XBitmapLine, WideLinesAreTheUnionOfPenStampsAtTheirPoints)
{
    // Wide strokes only write what the previous stamp did not cover; the picture must be exactly
    // that of a full stamp at every point (the points come from the same line at width 1).
    const int w = 60;
    const int h = 50;
    struct Ends {
        int x1, y1, x2, y2;
    };
    // All points lie on a 200 x 200 surface; the 60 x 50 test surface clips several of them.
    const Ends lines[] = {{5, 5, 55, 40}, {55, 45, 3, 2}, {30, 0, 35, 160}, {0, 48, 170, 1},
                          {10, 25, 50, 25}, {40, 3, 40, 47}, {2, 47, 47, 2}, {158, 10, 1, 12}};
    for (const Ends& e : lines) {
        TXBitmap thin;
        sizeSurface(thin, 200, 200);
        thin.Line(e.x1, e.y1, e.x2, e.y2);
        const PixelSet points = inked(thin);
        for (int penWidth : {3, 4, 6, 8, 13, 32}) {
            for (int priority : {0, 2}) {
                TXBitmap b;
                sizeSurface(b, w, h);
                paintMixedPriorities(b);
                b.SetPenWidth(penWidth);
                b.SetPenPriority(priority);
                b.Line(e.x1, e.y1, e.x2, e.y2);
                EXPECT_TRUE(b.image() == stampsAt(points, w, h, penWidth, priority))
                    << e.x1 << "," << e.y1 << " -> " << e.x2 << "," << e.y2 << " width " << penWidth
                    << " priority " << priority;
            }
        }
    }
}

TEST(XBitmapLine, StampLineIsNeverDashedAndLeavesChangedRectAlone)
{
    TXBitmap b;
    b.SetLineStyle(1);
    b.StampLine(0, 3, 9, 3);
    EXPECT_EQ(inked(b).size(), 10u);
    EXPECT_EQ(b.ChangedRect, (TRect{-1, -1, -1, -1}));
}

TEST(XBitmapLine, LineStylesFollowTheTableAndUnknownIndexesAreSolid)
{
    const std::uint16_t patterns[20] = {0xFFFF, 0xAAAA, 0xCCCC, 0xEEEE, 0xF0F0, 0xF8F8, 0xFCFC,
                                        0xFEFE, 0x8888, 0xC0C0, 0xE0E0, 0xFF00, 0x8080, 0xBEBE,
                                        0x9C9C, 0xDEDE, 0xFF18, 0xFF88, 0xFFE4, 0xFFFA};
    TXBitmap b;
    for (int i = 0; i < 20; ++i) {
        b.SetLineStyle(i);
        EXPECT_EQ(b.LineStyle(), patterns[i]) << i;
    }
    b.SetLineStyle(20);
    EXPECT_EQ(b.LineStyle(), 0xFFFF);
}

TEST(XBitmapChangedRect, ReplacedByEveryShapeAndInvertedForShapesOutside)
{
    TXBitmap b;
    b.Plot(3, 3);
    EXPECT_EQ(b.ChangedRect, (TRect{1, 1, 5, 5}));
    b.Line(100, 100, 200, 200);
    EXPECT_GE(b.ChangedRect.Left, b.ChangedRect.Right);
    b.SetChangedRect(8, 2, 4, 6, 1);
    EXPECT_EQ(b.ChangedRect, (TRect{3, 1, 9, 7}));
}

TEST(XBitmapRects, UnionAndIntersectTreatEveryRectangleAlike)
{
    EXPECT_EQ(RectUnion({-1, -1, -1, -1}, {10, 10, 20, 20}), (TRect{-1, -1, 20, 20}));
    EXPECT_EQ(RectUnion({0, 0, 0, 0}, {10, 10, 20, 20}), (TRect{0, 0, 20, 20}));
    EXPECT_EQ(RectIntersect({0, 0, 10, 10}, {5, -5, 20, 8}), (TRect{5, 0, 10, 8}));
    EXPECT_EQ(RectIntersect({0, 0, 10, 10}, {20, 20, 30, 30}), (TRect{20, 20, 10, 10}));
    EXPECT_EQ(toQRect({2, 3, 12, 8}), QRect(2, 3, 10, 5));
    EXPECT_TRUE(toQRect({20, 20, 10, 10}).isEmpty());
}
