// Hostile input: every drawing operation takes any coordinates, sizes and settings without crashing,
// hanging or writing outside the image (run under AddressSanitizer and UBSan to prove the last two).
#include "graphics/xbitmap.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <climits>
#include <vector>

namespace {

// Each value is used as a coordinate and, through neg, as its mirror, so spans and boxes reach
// from one end of int to the other, where sums and differences overflow; 0, 1 and 9 fall inside
// the small surfaces.
const std::vector<int> kValues = {INT_MIN, INT_MIN + 1, -1000000000, -65536, -1, 0,
                                  1, 9, 65536, 1000000000, INT_MAX - 1, INT_MAX};

// The size, pen width and line style of one test surface, as surfaceFor applies them.
struct Config {
    int width;
    int height;
    int penWidth;
    int lineStyle;
};

// Pen widths and line styles include 0, negative and very large values, and one surface is a
// single row of 641 pixels.
const std::vector<Config> kConfigs = {
    {10, 10, 1, 0}, {10, 10, 0, 1}, {10, 10, 255, 19}, {0, 0, 3, 0}, {1, 1, 32, 1000}, {1, 7, -3, -1}, {641, 1, 6, 2},
    // One side 0 and the other kept: no picture behind a positive size, and nothing to walk along the long side.
    {0, 7, 2, 0}, {7, 0, 2, 0}, {0, INT_MAX, 32, 0}, {INT_MAX, 0, 32, 0},
};

// The mirror value; INT_MIN has none and maps to INT_MAX.
int neg(int v)
{
    return v == INT_MIN ? INT_MAX : -v;
}

// Whatever was drawn, each side of the changed rectangle must stay within ClipRect.
void expectChangedRectInsideClip(const TXBitmap& b)
{
    const TRect c = b.ClipRect();
    EXPECT_GE(b.ChangedRect.Left, c.Left);
    EXPECT_GE(b.ChangedRect.Top, c.Top);
    EXPECT_LE(b.ChangedRect.Right, c.Right);
    EXPECT_LE(b.ChangedRect.Bottom, c.Bottom);
}

TXBitmap surfaceFor(const Config& c)
{
    TXBitmap b;
    b.SetHeight(0);  // so that a huge width is kept, not refused as too many pixels
    b.SetWidth(c.width);
    b.SetHeight(c.height);
    b.SetPenWidth(c.penWidth);
    b.SetLineStyle(c.lineStyle);
    b.SetFillPriority(0);
    return b;
}

} // namespace

// Every pair from kValues, 144 per configuration, is used for points, stamps and spans; the spans
// to neg(x) and from INT_MIN to INT_MAX cross the whole int range.
TEST(XBitmapHostile, PointsSpansAndStampsAnywhere)
{
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        for (int x : kValues)
            for (int y : kValues) {
                b.SetPixel(x, y, 0x123456);
                (void)b.GetPixel(x, y);
                b.StampPen(x, y);
                b.HSpan(x, y, neg(x), 0x777777);
                b.VSpan(x, y, neg(y), 0x777777);
                b.HSpan(INT_MIN, y, INT_MAX, 0x222222);
                b.VSpan(x, INT_MIN, INT_MAX, 0x222222);
                b.Plot(x, y);
                expectChangedRectInsideClip(b);
                // Corners at both extremes are set as the changed rectangle directly, and the
                // result must still come back clipped.
                b.SetChangedRect(x, y, neg(x), neg(y), 255);
                expectChangedRectInsideClip(b);
            }
        // No drawing may change the surface's size.
        EXPECT_EQ(b.Width(), c.width);
    }
}

TEST(XBitmapHostile, LinesBetweenAnyPoints)
{
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        for (int x1 : kValues)
            for (int y1 : kValues)
                for (std::size_t i = 0; i < kValues.size(); i += 3)
                    for (std::size_t j = 1; j < kValues.size(); j += 4) {
                        // End points take every third x and every fourth y of kValues, 4 x 3 per
                        // start point, which keeps the loop short.
                        b.Line(x1, y1, kValues[i], kValues[j]);
                        expectChangedRectInsideClip(b);
                        // StampLine gets the same values in another order, so each of its
                        // arguments meets the extremes.
                        b.StampLine(kValues[j], x1, y1, kValues[i]);
                    }
    }
}

TEST(XBitmapHostile, EllipsesAndArcsOfAnyBoxAndRays)
{
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        for (bool filled : {true, false}) {
            b.Filled = filled;
            for (int x1 : kValues)
                for (int y1 : kValues) {
                    b.Ellipse(x1, y1, neg(x1), neg(y1));
                    // The offsets point back towards zero, so x1 ± 7 and y1 ± 2000 never overflow:
                    // a thin box 7 wide and about 2000 tall at every point.
                    b.Ellipse(x1, y1, x1 + (x1 > 0 ? -7 : 7), y1 + (y1 > 0 ? -2000 : 1999));
                    expectChangedRectInsideClip(b);
                    // Arcs take ray points at the extremes, rays of a small box aimed at any
                    // point, and a ray through the box's own corner.
                    b.Arc(x1, y1, x1 + (x1 > 0 ? -40 : 40), y1 + (y1 > 0 ? -10 : 10), x1, INT_MAX, INT_MIN, y1);
                    b.Arc(-5, -5, 5, 5, x1, y1, y1, x1);
                    b.Arc(0, 0, 1999, 3, x1, y1, 0, 0);
                    expectChangedRectInsideClip(b);
                }
        }
    }
}

TEST(XBitmapHostile, PolygonsOfAnyCountAndPoint)
{
    std::vector<QPoint> points;
    // 41 points drawn from kValues in two different orders; the counts below run up to all 41.
    for (std::size_t i = 0; i < 41; ++i)
        points.push_back(QPoint(kValues[i % kValues.size()], kValues[(i * 5 + 3) % kValues.size()]));
    // A triangle spanning the whole int range, a flat one, one made of a single repeated point,
    // four collinear points and a near-square at ±10^9.
    const std::vector<std::vector<QPoint>> shapes = {
        {QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, 0), QPoint(0, INT_MAX)},
        {QPoint(INT_MIN, 5), QPoint(INT_MAX, 5), QPoint(0, 6)},
        {QPoint(0, 0), QPoint(0, 0), QPoint(0, 0)},
        {QPoint(1, 1), QPoint(5, 5), QPoint(9, 9), QPoint(3, 3)},
        {QPoint(-1000000000, -1000000000), QPoint(1000000000, -999999999), QPoint(1000000000, 1000000000),
         QPoint(-999999999, 1000000000)},
    };
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        // A null array and a negative count must both be taken without a crash.
        b.Polygon(nullptr, 5);
        b.Polygon(points.data(), -1);
        for (int n : {0, 1, 2, 3, 4, 7, 12, 40, 41})
            b.Polygon(points.data(), n);
        for (const auto& shape : shapes) {
            b.Polygon(shape);
            expectChangedRectInsideClip(b);
        }
    }
}

TEST(XBitmapHostile, RoundRectsOfAnyBoxAndRadius)
{
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        for (int x1 : kValues)
            for (int y1 : kValues)
                for (int r : {0, 5, 255}) {
                    // The radius is a byte, so 255 is its largest value; the second box has zero
                    // size.
                    b.RoundRect(x1, y1, neg(x1), neg(y1), std::uint8_t(r));
                    b.RoundRect(x1, y1, x1, y1, std::uint8_t(r));
                    expectChangedRectInsideClip(b);
                }
    }
}

TEST(XBitmapHostile, StretchCopyAndPlatformCopiesOfAnyRectangles)
{
    // Rectangles include empty, inverted, full-range and very long thin ones, and each is used
    // both as source and as destination.
    std::vector<TRect> rects = {{0, 0, 0, 0}, {0, 0, 1, 1}, {5, 5, -5, -5}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                {INT_MAX, INT_MAX, INT_MIN, INT_MIN}, {-3, -3, 7, 7}, {0, 0, 100000, 1},
                                {0, 0, 1, 100000}, {9, 9, 10, 10}, {-100000, 0, 0, 1}};
    for (const Config& c : kConfigs) {
        TXBitmap b = surfaceFor(c);
        TXBitmap other;
        other.SetWidth(12);
        other.SetHeight(5);
        for (const TRect& d : rects)
            for (const TRect& s : rects) {
                b.StretchCopy(d, other, s);
                other.StretchCopy(s, b, d);
                // Copies of b onto itself, stretched and plain, read and write the same surface.
                b.StretchCopy(d, b, s);
                CopyRect(b, d.Left, d.Top, other, s);
                CopyRect(other, b, d);
                CopyRect(b, s.Right, s.Bottom, b, d);
                DrawTransparent(b, d.Left, d.Bottom, other, 0xFFFFFF);
                DrawTransparent(b.image(), s.Right, d.Top, other.image(), 0);
                FillRect(b, d, 0x445566);
            }
        EXPECT_EQ(b.Width(), c.width);
        EXPECT_EQ(b.Height(), c.height);
    }
}

TEST(XBitmapHostile, AbsurdSizesLeaveAnEmptySurface)
{
    TXBitmap b;
    // With the height a fresh surface has, an INT_MAX width is refused and the surface stays 0 x
    // 0; drawing on it does nothing and a read gives white.
    b.SetWidth(INT_MAX);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    b.Line(0, 0, 5, 5);
    b.Ellipse(0, 0, 5, 5);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFFFFFFu);
    // Negative and INT_MIN sizes are taken, and the surface still works once it is given a real
    // size: Plot writes the pen's word 0 at (1, 1).
    b.SetWidth(-5);
    b.SetHeight(INT_MIN);
    b.SetWidth(3);
    b.SetHeight(2);
    b.Plot(1, 1);
    EXPECT_EQ(b.GetPixel(1, 1), 0u);
}
