// The bevelled frame: its rectangle around a control and the colours of its rings by style.
#include "graphics/frame.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

QImage framed(const TRect& rect, const QColor& a, const QColor& b, int style, int width)
{
    QImage image(700, 660, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintFrame(p, rect, a, b, style, width);
    return image;
}

TEST(Frame, RectangleGrowsTheControlByTheMarginWithRightAndBottomOneShort)
{
    const TRect r = frameRect(QRect(16, 144, 641, 481), 10);
    EXPECT_EQ(r, (TRect{6, 134, 666, 634}));
}

TEST(Frame, MainWindowFrameBlendsYellowToOrangeFromTheOuterToTheInnerRing)
{
    const TRect rect{6, 134, 666, 634};
    const QImage image = framed(rect, QColor(255, 255, 0), QColor(255, 128, 0), 3, 10);
    struct Case {
        int ring;
        QRgb light, dark;
    };
    // s = -127 / 9 for green: ring i is 255 - round(14.1 i) on top and left, 128 + round(14.1 i) on the others.
    const Case cases[] = {
        {0, rgb(255, 255, 0), rgb(255, 128, 0)},
        {4, rgb(255, 199, 0), rgb(255, 184, 0)},
        {9, rgb(255, 128, 0), rgb(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        const int i = c.ring;
        EXPECT_EQ(image.pixel(300, 134 + i), c.light);   // top
        EXPECT_EQ(image.pixel(6 + i, 300), c.light);     // left
        EXPECT_EQ(image.pixel(300, 633 - i), c.dark);    // bottom
        EXPECT_EQ(image.pixel(665 - i, 300), c.dark);    // right
        // Corners: top-left and top-right belong to the light sides, the two lower ones to the dark sides.
        EXPECT_EQ(image.pixel(6 + i, 134 + i), c.light);
        EXPECT_EQ(image.pixel(665 - i, 134 + i), c.light);
        EXPECT_EQ(image.pixel(6 + i, 633 - i), c.dark);
        EXPECT_EQ(image.pixel(665 - i, 633 - i), c.dark);
    }
    // The board inside and the window outside are untouched.
    EXPECT_EQ(image.pixel(16, 144), rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(655, 623), rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 300), rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(666, 300), rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 634), rgb(255, 255, 255));
}

TEST(Frame, StylesChooseTheRingColours)
{
    const QColor a(10, 20, 30), b(200, 150, 100);
    struct Case {
        int style, width, ring;
        QRgb light, dark;
    };
    const Case cases[] = {
        {0, 4, 0, rgb(207, 207, 207), rgb(207, 207, 207)},
        {0, 4, 3, rgb(207, 207, 207), rgb(207, 207, 207)},
        {1, 4, 0, a.rgb(), b.rgb()},
        {1, 4, 3, a.rgb(), b.rgb()},
        {2, 4, 1, a.rgb(), b.rgb()},
        {2, 4, 2, b.rgb(), a.rgb()},
        {2, 5, 2, b.rgb(), a.rgb()},
        {3, 1, 0, a.rgb(), b.rgb()},
        {3, 3, 1, rgb(105, 85, 65), rgb(105, 85, 65)},
    };
    const TRect rect{10, 10, 110, 90};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.style << " width " << c.width << " ring " << c.ring);
        const QImage image = framed(rect, a, b, c.style, c.width);
        EXPECT_EQ(image.pixel(50, 10 + c.ring), c.light);
        EXPECT_EQ(image.pixel(50, 89 - c.ring), c.dark);
        EXPECT_EQ(image.pixel(50, 10 + c.width), rgb(255, 255, 255));
    }
}

} // namespace
