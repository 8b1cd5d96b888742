// The ring board's geometry at its boundary pixels: compartment squares and angles, the hit test, the drag band, and
// the squares of a piece moving round.
#include "games/shared/ringboard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using ringboard::compartments;

TEST(RingBoard, CompartmentCentresComeFromASinglePrecisionAngle)
{
    struct Case {
        int i, cx, cy;
    };
    // 2, 8, 10 and 16 land on the other side of a half pixel when the angle is kept in double precision.
    const Case cases[] = {{0, 525, 240},  {2, 498, 343},  {4, 422, 418},  {6, 320, 445},  {8, 217, 418},
                          {10, 142, 343}, {12, 115, 240}, {16, 218, 62},  {18, 320, 35},  {22, 498, 137}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(ringboard::compartmentRect(c.i), (TRect{c.cx - 20, c.cy - 20, c.cx + 20, c.cy + 20}));
    }
    // The whole-degree angle of every compartment is 15 times its number.
    for (int i = 0; i < compartments; ++i) EXPECT_EQ(ringboard::rectAngle(ringboard::compartmentRect(i)), 15 * i) << i;
}

TEST(RingBoard, PointAngleRunsClockwiseFromTheXAxis)
{
    constexpr double pi = std::numbers::pi;
    struct Case {
        int x1, y1, x2, y2;
        double angle;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 0},          {0, 0, 0, 5, pi / 2},      {0, 0, -5, 0, pi},     {0, 0, 0, -5, 3 * pi / 2},
        {0, 0, 0, 0, 3 * pi / 2}, {10, 10, 15, 15, pi / 4},  {0, 0, -3, 3, 3 * pi / 4},
        {0, 0, -3, -3, 5 * pi / 4}, {0, 0, 3, -3, 7 * pi / 4}, {320, 240, 319, 241, 3 * pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 - c.x1 << "," << c.y2 - c.y1);
        const double a = ringboard::pointAngle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(a, c.angle, 1e-12);
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 2 * pi);
    }
}

TEST(RingBoard, CompartmentAtHitsOnlyTheBandAndKeepsClearOfTheDividers)
{
    struct Case {
        int dx, dy;     // from the centre (320, 240)
        int hit;        // -1: nothing
    };
    const Case cases[] = {
        // The band: rounded distances 181..229.
        {180, 0, -1}, {181, 0, 0}, {229, 0, 0}, {230, 0, -1},
        {-133, 122, -1},   // 180.480 rounds to 180
        {-134, 121, 9},    // 180.546 rounds to 181
        {-174, 48, -1},    // 180.4993
        {-180, 14, 12},    // 180.544
        {-229, 15, 12},    // 229.491 rounds to 229
        {-224, 50, -1},    // 229.513 rounds to 230
        // The zones along the dividers, a little over 3 degrees wide.
        {204, 21, 0}, {204, 22, -1},      // 5.88 and 6.15 degrees
        {203, 32, -1}, {202, 32, 1},      // 8.96 and 9.002 degrees
        {204, -21, 0}, {204, -22, -1},    // 354.12 is compartment 0 (24 taken as 0)
        {203, -32, -1}, {202, -32, 23},   // 351.04 and 350.998
        {191, -74, -1}, {191, -73, 23},   // 338.82 and 339.08
        {166, 120, 2}, {166, 121, -1}, {160, 129, -1}, {159, 129, 3},
        {129, 159, 3}, {129, 160, -1}, {121, 166, -1}, {120, 166, 4},
        {-21, 204, 6}, {-22, 204, -1}, {-204, -21, 12}, {-204, -22, -1},
        {0, 205, 6}, {-205, 0, 12}, {0, -205, 18}, {145, 145, 3},   // the exact axes and a diagonal
        {0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const std::optional<int> hit = ringboard::compartmentAt(320 + c.dx, 240 + c.dy);
        EXPECT_EQ(hit.value_or(-1), c.hit);
    }
}

TEST(RingBoard, OnRingTestsTheRoundedAngleAgainstTheOpenRangeAndTheBand)
{
    struct Case {
        ringboard::AngleRange range;
        int dx, dy;
        bool on;
    };
    const Case cases[] = {
        {{9, 140}, 204, 34, false},      // 9.46 degrees rounds to 9
        {{9, 140}, 203, 34, true},       // 9.508
        {{9, 140}, -158, 135, true},     // 139.488
        {{9, 140}, -157, 134, false},    // 139.519
        {{9, 140}, 205, -5, false},      // 358.6
        {{309, 65}, 131, -159, false},   // 309.485
        {{309, 65}, 132, -160, true},    // 309.523
        {{309, 65}, 207, -1, true},      // 359.72 rounds to 360
        {{309, 65}, 205, 0, true},
        {{309, 65}, 88, 184, true},      // 64.44
        {{309, 65}, 89, 187, false},     // 64.55
        {{309, 350}, 199, -37, true},    // 349.47
        {{309, 350}, 200, -37, false},   // 349.52
        {{309, 350}, 205, -5, false},    // beyond the bound, on the neighbour's compartment
        // The band: rounded distance within 24 of 205.
        {{309, 65}, 181, 0, true},  {{309, 65}, 180, 0, false}, {{309, 65}, 229, 0, true}, {{309, 65}, 230, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.low << ".." << c.range.high << " at " << c.dx << "," << c.dy);
        EXPECT_EQ(ringboard::onRing(320 + c.dx, 240 + c.dy, ringboard::dragBand, c.range), c.on);
    }
}

TEST(RingBoard, MovingCoinIsDrawnHalfAPixelRightAndDown)
{
    struct Case {
        int degrees, cx, cy;
    };
    // 525.5 goes to 526 and 240.5 to 240 (halves to even); at 90 degrees cos leaves 320.5 exactly, which goes to 320.
    const Case cases[] = {{0, 526, 240},   {1, 525, 244},   {45, 465, 385}, {60, 423, 418},
                          {90, 320, 446},  {180, 116, 241}, {270, 320, 36}, {359, 525, 237}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(ringboard::movingRect(c.degrees), (TRect{c.cx - 20, c.cy - 20, c.cx + 20, c.cy + 20}));
    }
}
