// The drag-track test: strict ends, strict radius, zero-length segments.
#include "games/shared/piecedrag.h"

#include <gtest/gtest.h>

TEST(NearSegment, TableOfPoints)
{
    struct Case {
        int px, py;
        Segment s;
        int radius;
        bool near;
    };
    const Segment flat{0, 0, 100, 0};
    const Segment diagonal{0, 0, 100, 100};
    const Case cases[] = {
        {50, 14, flat, 15, true},   {50, -14, flat, 15, true},
        {50, 15, flat, 15, false},  // the radius is strict
        {1, 0, flat, 15, true},     {99, 0, flat, 15, true},
        {0, 0, flat, 15, false},    // on an end point the projection is not strictly inside
        {100, 0, flat, 15, false},  {-1, 0, flat, 15, false}, {101, 5, flat, 15, false},
        {50, 0, flat, 0, false},    // radius 0 holds nothing
        {50, 60, diagonal, 15, true},
        {40, 60, diagonal, 15, true},   // 14.14 away
        {39, 61, diagonal, 15, false},  // 15.56 away
        {5, 5, Segment{5, 5, 5, 5}, 15, false},   // a point segment is near nothing, not even itself
        {-14, 200, Segment{-15, 200, 310, 200}, 15, true},
        {-15, 200, Segment{-15, 200, 310, 200}, 15, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearSegment(c.px, c.py, c.s, c.radius), c.near)
            << "(" << c.px << "," << c.py << ") to (" << c.s.x1 << "," << c.s.y1 << ")-(" << c.s.x2 << "," << c.s.y2
            << ") r " << c.radius;
    }
}

TEST(NearSegment, AnySegmentStopsAtTheFirstThatHolds)
{
    const Segment segments[] = {{0, 0, 100, 0}, {0, 0, 0, 100}};
    EXPECT_TRUE(nearAnySegment(50, 3, segments, 15));
    EXPECT_TRUE(nearAnySegment(3, 50, segments, 15));
    EXPECT_FALSE(nearAnySegment(50, 50, segments, 15));
    EXPECT_FALSE(nearAnySegment(50, 3, std::span<const Segment>{}, 15));
}
