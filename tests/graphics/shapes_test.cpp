// Tests of the shapes: ellipse fill and outline, the arc tracer, polygons with ear clipping, rounded rectangles.
#include "graphics/xbitmap.h"
#include "pixels.h"

#include <gtest/gtest.h>

#include <QPoint>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::uint32_t kBlue = 0x0000FF; // fill at priority 3
constexpr std::uint32_t kRed = 0xFF0000;  // pen at priority 0

// The red pen and blue fill give the words kRed and kBlue, which tell outline pixels from fill
// pixels.
void useColours(TXBitmap& b)
{
    b.SetPenColor(rgbColor(255, 0, 0));
    b.SetFillColor(rgbColor(0, 0, 255));
}

// Columns covered on one row by the given word.
std::vector<int> columnsOf(const TXBitmap& b, int y, std::uint32_t word)
{
    // Columns come out in increasing order, so the result compares directly with range().
    std::vector<int> xs;
    for (int x = 0; x < b.Width(); ++x)
        if (b.GetPixel(x, y) == word)
            xs.push_back(x);
    return xs;
}

std::vector<int> range(int from, int to)
{
    // Both ends are included; from > to gives an empty vector.
    std::vector<int> v;
    for (int x = from; x <= to; ++x)
        v.push_back(x);
    return v;
}

} // namespace

TEST(XBitmapEllipse, FillRowsOfTheWorkedCoinEllipse)
{
    TXBitmap b;
    sizeSurface(b, 120, 120);
    useColours(b);
    b.SetPenWidth(0); // no outline: the fill alone
    // The box 15..105 has centre 60 and radius 45, with 45² = 2025; row y is filled from 60 - t to
    // 60 + t with t = trunc(sqrt(2025 - (y - 60)²)), so rows 15 and 105 hold only column 60 and
    // rows 14 and 106 are empty.
    b.Ellipse(15, 15, 105, 105);
    EXPECT_EQ(columnsOf(b, 14, kBlue), std::vector<int>{});
    EXPECT_EQ(columnsOf(b, 15, kBlue), std::vector<int>{60});
    EXPECT_EQ(columnsOf(b, 20, kBlue), range(40, 80)); // t = trunc(sqrt(2025 - 1600)) = 20
    EXPECT_EQ(columnsOf(b, 60, kBlue), range(15, 105));
    EXPECT_EQ(columnsOf(b, 105, kBlue), std::vector<int>{60});
    EXPECT_EQ(columnsOf(b, 106, kBlue), std::vector<int>{});
}

TEST(XBitmapEllipse, OutlineOfTheWorkedCoinEllipse)
{
    TXBitmap b;
    sizeSurface(b, 120, 120);
    useColours(b);
    b.Ellipse(15, 15, 105, 105);
    // The changed rectangle reaches two pixels beyond the box on each side.
    EXPECT_EQ(b.ChangedRect, (TRect{13, 13, 107, 107}));
    for (auto [x, y] : {std::pair{60, 15}, {60, 105}, {15, 60}, {105, 60}, {29, 28}, {28, 29}})
        EXPECT_EQ(b.GetPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(b.GetPixel(60, 60), kBlue);
    // The fill reaches (16, 60), just inside the outline at (15, 60), and nothing is drawn at (14,
    // 60) outside it.
    EXPECT_EQ(b.GetPixel(16, 60), kBlue);
    EXPECT_EQ(b.GetPixel(14, 60), 0xFFFFFFu);
    // The outline is symmetric about both axes through the centre.
    const PixelSet outline = pixelsOf(b, kRed);
    for (auto [x, y] : outline) {
        // Mirroring about column 60 maps x to 120 - x, and mirroring about row 60 maps y to 120 -
        // y.
        EXPECT_TRUE(outline.count({120 - x, y})) << x << "," << y;
        EXPECT_TRUE(outline.count({x, 120 - y})) << x << "," << y;
    }
}

TEST(XBitmapEllipse, DashedOutlineStartsAtTheProjectedStartRay)
{
    // The start ray towards (15, 15) lands on segment 0 at x = -31, i.e. pixel (29, 28); with
    // pattern 1 at width 1 steps 0, 2, 4 ... are stamped: (29, 28), then (28, 29), then not (27, 30).
    TXBitmap b;
    sizeSurface(b, 120, 120);
    b.Filled = false;
    b.SetLineStyle(1);
    b.Ellipse(15, 15, 105, 105);
    EXPECT_EQ(b.GetPixel(29, 28), 0u);
    EXPECT_EQ(b.GetPixel(28, 29), 0u);
    EXPECT_EQ(b.GetPixel(27, 30), 0xFFFFFFu);
    EXPECT_EQ(b.GetPixel(26, 31), 0u);
}

TEST(XBitmapEllipse, FlatBoxDrawsNothingAndUnfilledDrawsOutlineOnly)
{
    TXBitmap b;
    sizeSurface(b, 60, 60);
    // A box only one pixel tall, from y 10 to 11, draws no pixel whether it is filled or not.
    b.Ellipse(10, 10, 50, 11);
    EXPECT_TRUE(inked(b).empty());
    EXPECT_EQ(b.ChangedRect, (TRect{-1, -1, -1, -1})); // filled: left unchanged

    b.Filled = false;
    b.Ellipse(10, 10, 50, 11);
    EXPECT_TRUE(inked(b).empty());
    EXPECT_EQ(b.ChangedRect, (TRect{8, 8, 52, 13})); // the tracer sets it before giving up

    // Unfilled, a real box gets its outline, here (30, 10) on the top row, and its interior stays
    // white.
    b.Ellipse(10, 10, 50, 50);
    EXPECT_EQ(b.GetPixel(30, 30), 0xFFFFFFu);
    EXPECT_EQ(b.GetPixel(30, 10), 0u);
}

TEST(XBitmapEllipse, DefaultFillLeavesAnEarlierPenOutline)
{
    TXBitmap b;
    sizeSurface(b, 60, 60);
    // A line in the default pen, word 0, along row 30.
    b.Line(0, 30, 59, 30);
    b.SetFillColor(rgbColor(0, 0, 255));
    b.Ellipse(10, 10, 50, 50);
    // The default fill does not cover the line on row 30, but it does fill row 31 inside the
    // ellipse.
    EXPECT_EQ(b.GetPixel(30, 30), 0u);
    EXPECT_EQ(b.GetPixel(30, 31), kBlue);
}

TEST(XBitmapArc, CanBottomIsTheLowerHalfWithoutItsRightEnd)
{
    TXBitmap b;
    sizeSurface(b, 120, 180);
    // The box 15..105 by 135..165 has centre (60, 150); the start ray points left to (15, 150) and
    // the end ray right to (105, 150), and the arc drawn is the lower half.
    b.Arc(15, 135, 105, 165, 15, 150, 105, 150);
    EXPECT_EQ(b.ChangedRect, (TRect{13, 133, 107, 167}));
    for (auto [x, y] : inked(b))
        EXPECT_GE(y, 150) << x << "," << y;
    EXPECT_EQ(b.GetPixel(15, 150), 0u);   // start: segment 1 at y = 0
    EXPECT_EQ(b.GetPixel(60, 165), 0u);   // bottom
    EXPECT_EQ(b.GetPixel(105, 151), 0u);  // last step before the end
    EXPECT_EQ(b.GetPixel(105, 150), 0xFFFFFFu); // the end point itself is not drawn
}

TEST(XBitmapArc, TwoArcsBetweenTheSameRaysMakeTheWholeOutline)
{
    struct Box {
        int x1, y1, x2, y2;
    };
    // The boxes are a circle, a wide flat ellipse, a tall narrow one and one only 6 pixels wide.
    for (const Box box : {Box{15, 15, 105, 105}, Box{10, 40, 110, 70}, Box{50, 5, 70, 115}, Box{3, 3, 9, 117}}) {
        TXBitmap whole;
        sizeSurface(whole, 120, 120);
        whole.Filled = false;
        whole.Ellipse(box.x1, box.y1, box.x2, box.y2);
        // The reference is the outline of the whole ellipse drawn unfilled.
        const PixelSet outline = inked(whole);
        ASSERT_FALSE(outline.empty());
        const std::array<QPoint, 7> rays = {QPoint(0, 0), QPoint(119, 60), QPoint(60, 0), QPoint(0, 119),
                                            QPoint(61, 60), QPoint(119, 1), QPoint(20, 100)};
        for (const QPoint& p : rays) {
            for (const QPoint& q : rays) {
                TXBitmap b;
                sizeSurface(b, 120, 120);
                // The arc from p to q and the arc from q to p must together give the whole
                // outline; pairs with p == q are included, so an arc whose two rays agree must
                // give the whole outline by itself.
                b.Arc(box.x1, box.y1, box.x2, box.y2, p.x(), p.y(), q.x(), q.y());
                b.Arc(box.x1, box.y1, box.x2, box.y2, q.x(), q.y(), p.x(), p.y());
                EXPECT_EQ(inked(b), outline) << box.x1 << "," << box.y1 << " rays " << p.x() << "," << p.y()
                                             << " / " << q.x() << "," << q.y();
            }
        }
    }
}

TEST(XBitmapArc, RayPointAtTheCentreIsTheRayToTheRight)
{
    // The narrow boxes are those whose octant point rounds to 0 on one axis (X = 0, then Y = 0).
    struct Box {
        int x1, y1, x2, y2;
    };
    for (const Box box : {Box{15, 135, 105, 165}, Box{12, 9, 9, 4}, Box{3, 3, 9, 117}, Box{3, 57, 117, 63}}) {
        // The box's centre in whole pixels; right is a point 200 pixels straight to its right.
        const QPoint centre((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
        const QPoint right = centre + QPoint(200, 0);
        const QPoint other(0, centre.y() + 1);
        const std::array<std::pair<QPoint, QPoint>, 3> rays = {
            std::pair{centre, other}, std::pair{other, centre}, std::pair{centre, centre}};
        for (const auto& [p, q] : rays) {
            const auto arc = [&](QPoint from, QPoint to) {
                TXBitmap b;
                sizeSurface(b, 120, 180);
                b.Arc(box.x1, box.y1, box.x2, box.y2, from.x(), from.y(), to.x(), to.y());
                return inked(b);
            };
            const PixelSet drawn = arc(p, q);
            EXPECT_FALSE(drawn.empty()) << box.x1 << "," << box.y1;
            // A ray point exactly at the centre must draw like the point to its right, whether it
            // is the start, the end or both.
            EXPECT_EQ(drawn, arc(p == centre ? right : p, q == centre ? right : q))
                << box.x1 << "," << box.y1 << " rays " << p.x() << "," << p.y() << " / " << q.x() << "," << q.y();
        }
    }

    // Centre to centre: the whole outline of the 1 x 2 ellipse (X = 0), once round.
    TXBitmap b;
    sizeSurface(b, 20, 20);
    b.Arc(12, 9, 9, 4, 10, 6, 10, 6);
    // The box (12, 9)-(9, 4) is given with its corners reversed; its outline is the ring of pixels
    // around (10, 6), in columns 9..11 and rows 4..8.
    EXPECT_EQ(inked(b), (PixelSet{{9, 5}, {9, 6}, {9, 7}, {10, 4}, {10, 8}, {11, 5}, {11, 6}, {11, 7}}));
}

TEST(XBitmapArc, WideOutlinesAreTheUnionOfPenStampsAtTheTracedPoints)
{
    struct Box {
        int x1, y1, x2, y2;
    };
    for (const Box box : {Box{15, 15, 105, 105}, Box{-20, 30, 100, 90}, Box{40, 5, 80, 118}}) {
        TXBitmap thin;
        sizeSurface(thin, 200, 200);
        thin.Filled = false;
        // The thin outline is traced 40 pixels down and right on a larger surface, so the points
        // of the box at x -20 that fall off a 120 x 120 surface are still recorded; they are then
        // shifted back.
        thin.Ellipse(box.x1 + 40, box.y1 + 40, box.x2 + 40, box.y2 + 40);
        PixelSet points;
        for (auto [x, y] : inked(thin))
            points.insert({x - 40, y - 40});
        for (int penWidth : {3, 6, 11}) {
            TXBitmap b;
            sizeSurface(b, 120, 120);
            // The mixed priorities show whether each stamp treats priority the same way StampPen
            // does.
            paintMixedPriorities(b);
            b.Filled = false;
            b.SetPenWidth(penWidth);
            b.SetPenPriority(1);
            b.Ellipse(box.x1, box.y1, box.x2, box.y2);
            // Whole images are compared, so the width and priority of every stamp must match.
            EXPECT_TRUE(b.image() == stampsAt(points, 120, 120, penWidth, 1)) << box.x1 << " width " << penWidth;
        }
    }
}

TEST(XBitmapPolygon, ConcaveArrowIsFilledAndOutlined)
{
    // The left arrow of the direction box.
    const std::array<QPoint, 7> arrow = {QPoint(5, 15), QPoint(22, 24), QPoint(22, 18), QPoint(55, 18),
                                         QPoint(55, 12), QPoint(22, 12), QPoint(22, 6)};
    TXBitmap b;
    sizeSurface(b, 80, 40);
    b.SetPenWidth(2);
    b.SetPenColor(rgbColor(255, 0, 0));
    b.SetFillPriority(1);
    b.SetFillColor(rgbColor(255, 255, 0));
    // The arrow's head points left, so the fill must follow the inward corners at (22, 18) and
    // (22, 12).
    b.Polygon(arrow);
    // Fill priority 1 shows in the low bits of the word.
    const std::uint32_t yellow = pixelWord(255, 255, 0) | 1;
    EXPECT_EQ(b.GetPixel(40, 15), yellow); // shaft
    EXPECT_EQ(b.GetPixel(15, 15), yellow); // head
    EXPECT_EQ(b.GetPixel(30, 8), 0xFFFFFFu); // beside the shaft, above
    EXPECT_EQ(b.GetPixel(30, 22), 0xFFFFFFu); // and below
    EXPECT_EQ(b.GetPixel(40, 12), kRed);
    // The points span x 5..55 and y 6..24, and the changed rectangle is that box grown by 3.
    EXPECT_EQ(b.ChangedRect, (TRect{2, 3, 58, 27}));
}

TEST(XBitmapPolygon, TriangleFillRowsRoundTheirEnds)
{
    // Top and middle share row 0: the short side starts at the middle corner's x.
    TXBitmap b;
    sizeSurface(b, 20, 20);
    b.SetPenWidth(0);
    b.SetFillColor(rgbColor(0, 0, 255));
    const std::array<QPoint, 3> tri = {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8)};
    b.Polygon(tri);
    for (int y = 0; y <= 8; ++y)
        EXPECT_EQ(columnsOf(b, y, kBlue), range(0, 8 - y)) << "row " << y;
    EXPECT_EQ(columnsOf(b, 9, kBlue), std::vector<int>{});

    // Slope 1/2 ends: trunc(x + 0.5) puts half-way ends on the right.
    TXBitmap c;
    sizeSurface(c, 20, 20);
    c.SetPenWidth(0);
    c.SetFillColor(rgbColor(0, 0, 255));
    // The long edge runs from (2, 0) to (4, 4), along x = 2 + y / 2, and the left edge is x = 2.
    const std::array<QPoint, 3> slim = {QPoint(2, 0), QPoint(2, 4), QPoint(4, 4)};
    c.Polygon(slim);
    EXPECT_EQ(columnsOf(c, 1, kBlue), range(2, 3)); // 2 + 0.5 rounds to 3
    EXPECT_EQ(columnsOf(c, 2, kBlue), range(2, 3));
    EXPECT_EQ(columnsOf(c, 3, kBlue), range(2, 4)); // 3.5 rounds to 4
}

TEST(XBitmapPolygon, BowTieAndRepeatedVertexAreOutlinedOnly)
{
    const std::vector<std::vector<QPoint>> unfillable = {
        {QPoint(10, 10), QPoint(30, 30), QPoint(30, 10), QPoint(10, 30)},
        {QPoint(10, 10), QPoint(30, 10), QPoint(30, 30), QPoint(30, 10), QPoint(10, 30)},
    };
    for (const auto& points : unfillable) {
        TXBitmap b;
        sizeSurface(b, 40, 40);
        useColours(b);
        b.Polygon(points);
        // A crossing outline and a repeated vertex both leave out the fill entirely.
        EXPECT_TRUE(pixelsOf(b, kBlue).empty());
        EXPECT_EQ(b.GetPixel(10, 10), kRed);
        // (20, 20) lies on the crossing of the bow tie, and in the second shape on the diagonal
        // from (30, 10) to (10, 30).
        EXPECT_EQ(b.GetPixel(20, 20), kRed); // bow tie crossing / square diagonal
    }
    TXBitmap square;
    sizeSurface(square, 40, 40);
    useColours(square);
    square.Polygon(std::vector<QPoint>{QPoint(10, 10), QPoint(30, 10), QPoint(30, 30), QPoint(10, 30)});
    EXPECT_EQ(square.GetPixel(20, 20), kBlue);
    // The width-1 outline takes rows and columns 10 and 30, which leaves 11..29 inside: 19 x 19
    // fill pixels.
    EXPECT_EQ(pixelsOf(square, kBlue).size(), 19u * 19u);
}

TEST(XBitmapPolygon, TooFewOrTooManyPointsDrawNothingButSetTheChangedRect)
{
    std::vector<QPoint> many;
    for (int i = 0; i < 41; ++i)
        many.push_back(QPoint(i % 7, i / 7));
    TXBitmap b;
    // 41 points are too many to draw; the right and bottom of the changed rectangle still reach
    // two past the largest coordinates, x 6 and y 5.
    b.Polygon(many);
    EXPECT_TRUE(inked(b).empty());
    EXPECT_EQ(b.ChangedRect, (TRect{0, 0, 8, 7}));
    b.Polygon(std::vector<QPoint>{QPoint(2, 2), QPoint(7, 7)});
    EXPECT_TRUE(inked(b).empty());
    // Two points are too few to draw; (7, 7) grown by 2 gives right and bottom 9, and left and top
    // stay 0.
    EXPECT_EQ(b.ChangedRect, (TRect{0, 0, 9, 9}));
}

TEST(XBitmapPolygon, OutlineIsSolidEvenWithADashStyle)
{
    TXBitmap b;
    sizeSurface(b, 20, 20);
    b.Filled = false;
    b.SetLineStyle(1);
    b.Polygon(std::vector<QPoint>{QPoint(2, 2), QPoint(12, 2), QPoint(12, 12)});
    // Row 2 is the edge from (2, 2) to (12, 2), unbroken despite line style 1.
    EXPECT_EQ(columnsOf(b, 2, 0), range(2, 12));
}

TEST(XBitmapRoundRect, RadiusZeroWidthOneIsAFrameOnTheBoxEdges)
{
    TXBitmap b;
    sizeSurface(b, 20, 20);
    useColours(b);
    b.RoundRect(12, 9, 2, 3, 0); // corners in any order
    // The corners are sorted into x 2..12 and y 3..9, and the changed rectangle is that box grown
    // by 2.
    EXPECT_EQ(b.ChangedRect, (TRect{0, 1, 14, 11}));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inBox = x >= 2 && x <= 12 && y >= 3 && y <= 9;
            const bool onEdge = inBox && (x == 2 || x == 12 || y == 3 || y == 9);
            // The edges include both end columns and both end rows; the blue fill covers only the
            // inside.
            EXPECT_EQ(b.GetPixel(x, y), onEdge ? kRed : inBox ? kBlue : 0xFFFFFFu) << x << "," << y;
        }
    }
}

TEST(XBitmapRoundRect, CornersOfRadiusFiveAreStampedOnTheQuarterCircle)
{
    TXBitmap b;
    sizeSurface(b, 40, 30);
    b.Filled = false;
    b.RoundRect(0, 0, 30, 20, 5);
    PixelSet corner;
    for (auto [x, y] : inked(b))
        if (x < 6 && y < 6)
            corner.insert({x, y});
    // The corner pixels run from (5, 0) to (0, 5) along a quarter circle of radius 5.
    EXPECT_EQ(corner, (PixelSet{{5, 0}, {4, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_EQ(b.GetPixel(30, 10), 0u);
    EXPECT_EQ(b.GetPixel(15, 20), 0u);
    // Unfilled, the inside next to the bottom-right corner stays white.
    EXPECT_EQ(b.GetPixel(29, 19), 0xFFFFFFu);
}

TEST(XBitmapRoundRect, WidePenSidesAreBandsAroundTheEdges)
{
    TXBitmap b;
    sizeSurface(b, 40, 40);
    b.Filled = false;
    b.SetPenWidth(3); // bands from edge - 1 to edge + 1
    b.RoundRect(10, 10, 30, 30, 0);
    EXPECT_EQ(columnsOf(b, 20, 0), (std::vector<int>{9, 10, 11, 29, 30, 31}));
    // The changed rectangle reaches 3 past each edge, giving 7..33.
    EXPECT_EQ(b.ChangedRect, (TRect{7, 7, 33, 33}));
}
