// The bevelled frame that windows paint around a control.
#include "graphics/frame.h"

#include "graphics/rounding.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// A one-pixel line that includes its start and excludes its end, horizontal or vertical.
void lineExcludingEnd(QPainter& p, int x1, int y1, int x2, int y2)
{
    // Only horizontal or vertical lines are drawn; a zero-length or slanted line draws nothing.
    // The end point is dropped in either direction: from (10,5) to (4,5) fills x 5 to 10.
    if (y1 == y2 && x1 != x2) {
        const int from = x1 < x2 ? x1 : x2 + 1;
        const int to = x1 < x2 ? x2 - 1 : x1;
        p.fillRect(QRect(QPoint(from, y1), QPoint(to, y1)), p.pen().color());
    } else if (x1 == x2 && y1 != y2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        const int to = y1 < y2 ? y2 - 1 : y1;
        p.fillRect(QRect(QPoint(x1, from), QPoint(x1, to)), p.pen().color());
    }
}

QColor blend(const QColor& base, double stepR, double stepG, double stepB, int i, int sign)
{
    // The colour moves i steps from the base, upwards for sign +1 and downwards for −1. Each
    // channel is rounded and kept within 0 to 255.
    return QColor(std::clamp(base.red() + sign * nearestInt(i * stepR), 0, 255),
                  std::clamp(base.green() + sign * nearestInt(i * stepG), 0, 255),
                  std::clamp(base.blue() + sign * nearestInt(i * stepB), 0, 255));
}

} // namespace

TRect frameRect(const QRect& g, int margin)
{
    // The margin widens every side, and Right and Bottom are inclusive. For a QRect at (10,10)
    // sized 20×5 with margin 2, this gives {8, 8, 31, 16}.
    return {g.left() - margin, g.top() - margin, g.left() + g.width() + margin - 1, g.top() + g.height() + margin - 1};
}

TRect frameRect(const QWidget& control, int margin)
{
    return frameRect(control.geometry(), margin);
}

void paintFrame(QPainter& p, const TRect& rect, const QColor& a, const QColor& b, int style, int width)
{
    const int L = rect.Left, T = rect.Top, R = rect.Right, B = rect.Bottom;
    // The step per ring takes a gradient from one colour to the other across all the rings: red 0
    // to 100 over width 5 gives 25 per ring. A width of 1 or less gives a zero step and avoids
    // dividing by zero.
    const double div = width < 2 ? 0.0 : double(width - 1);
    const double sR = div == 0 ? 0 : (b.red() - a.red()) / div;
    const double sG = div == 0 ? 0 : (b.green() - a.green()) / div;
    const double sB = div == 0 ? 0 : (b.blue() - a.blue()) / div;
    p.save();
    p.setPen(QPen(Qt::black, 1));
    QColor light(207, 207, 207);
    // Ring i is inset by i pixels. Its top and left edges take the light colour, and its bottom
    // and right edges the dark one.
    for (int i = 0; i < width; ++i) {
        switch (style) {
        case 0: light = QColor(207, 207, 207); break;
        case 1: light = a; break;
        case 2: light = i < width / 2 ? a : b; break;
        case 3: light = blend(a, sR, sG, sB, i, +1); break;
        default: break;
        }
        p.setPen(light);
        lineExcludingEnd(p, R - 1 - i, T + i, L + i, T + i);
        lineExcludingEnd(p, L + i, T + i, L + i, B - 1 - i);
        // Style 0 keeps dark equal to light, so its rings are flat grey. Style 2 swaps a and b for
        // the inner half. Style 3 runs light from a towards b and dark from b towards a.
        QColor dark = light;
        switch (style) {
        case 1: dark = b; break;
        case 2: dark = i < width / 2 ? b : a; break;
        case 3: dark = blend(b, sR, sG, sB, i, -1); break;
        default: break;
        }
        p.setPen(dark);
        lineExcludingEnd(p, L + i, B - 1 - i, R - 1 - i, B - 1 - i);
        lineExcludingEnd(p, R - 1 - i, B - 1 - i, R - 1 - i, T + i);
    }
    p.restore();
}

