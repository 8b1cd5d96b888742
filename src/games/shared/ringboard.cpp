// The ring board of game 5: 24 compartments round a centre, their squares and angles, the hit test, the band a dragged
// piece may follow, the squares of a piece moving round, and the painted ring.
#include "games/shared/ringboard.h"

#include "control/boardlayers.h"
#include "graphics/rounding.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace ringboard {

namespace {

constexpr double pi = std::numbers::pi;

int distanceFromCentre(int x, int y)
{
    const double dx = x - centreX;
    const double dy = y - centreY;
    return nearestInt(std::sqrt(dx * dx + dy * dy));
}

double degreesFromCentre(int x, int y)
{
    return pointAngle(0, 0, x - centreX, y - centreY) * 180 / pi;
}

TRect centredSquare(int cx, int cy)
{
    return {cx - pieceHalf, cy - pieceHalf, cx + pieceHalf, cy + pieceHalf};
}

} // namespace

TRect compartmentRect(int i)
{
    const float a = float(i * pi / 12);
    return centredSquare(nearestInt(std::cos(double(a)) * radius + centreX),
                         nearestInt(std::sin(double(a)) * radius + centreY));
}

double pointAngle(int x1, int y1, int x2, int y2)
{
    if (x1 == x2)
        return y1 < y2 ? pi / 2 : 3 * pi / 2;
    double a = std::atan(double(y2 - y1) / double(x2 - x1));
    if (x2 < x1)
        a += pi;
    if (a < 0)
        a += 2 * pi;
    return a;
}

std::optional<int> compartmentAt(int x, int y)
{
    const int r = distanceFromCentre(x, y);
    // Shifted by half a compartment so that each compartment's zone starts at a multiple of 15.
    const int g = nearestInt(degreesFromCentre(x, y) + 7.5);
    const int within = g % degreesPerCompartment;
    if (r <= 180 || r >= 230 || within < 2 || within > 13)
        return std::nullopt;
    return g / degreesPerCompartment % compartments;
}

bool onRing(int x, int y, int band, AngleRange range)
{
    const int g = nearestInt(degreesFromCentre(x, y));
    const bool inside = range.low < range.high ? range.low < g && g < range.high : g > range.low || g < range.high;
    return inside && std::abs(distanceFromCentre(x, y) - radius) < band;
}

int wrapDegrees(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

TRect movingRect(int degrees)
{
    const double a = degrees * pi / 180;
    return centredSquare(nearestInt(std::cos(a) * radius + centreX + 0.5),
                         nearestInt(std::sin(a) * radius + centreY + 0.5));
}

int rectAngle(const TRect& r)
{
    const int cx = r.Left + (r.Right - r.Left) / 2;
    const int cy = r.Top + (r.Bottom - r.Top) / 2;
    return nearestInt(pointAngle(centreX, centreY, cx, cy) * 180 / pi);
}

void clearCompartment(BoardLayers& layers, int i)
{
    const TRect r = compartmentRect(i);
    // Only the middle is wiped: the square's corners reach over the ring's circles and the dividers.
    FillRect(layers.boardLayer, TRect{r.Left + 3, r.Top + 2, r.Right - 3, r.Bottom - 2}, keyColourPixel);
    layers.addBoardRect(r);
}

void drawAtCompartment(BoardLayers& layers, int i, const TXBitmap& sprite)
{
    const TRect r = compartmentRect(i);
    layers.drawBoardSprite(sprite, r.Left, r.Top);
}

void paintRingBoard(BoardLayers& layers)
{
    TXBitmap& b = layers.boardLayer;
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, pixelWord(255, 255, 211));
    b.SetPenWidth(2);
    b.SetLineStyle(0);
    b.SetPenColor(rgbColor(128, 0, 0));
    b.SetPenPriority(0);
    b.SetFillColor(rgbColor(255, 255, 243));
    b.SetFillPriority(0);
    b.Filled = true;
    b.Ellipse(85, 5, 555, 475);
    b.SetFillColor(rgbColor(255, 255, 211));
    b.Ellipse(145, 65, 495, 415);
    b.SetLineStyle(0);
    b.LineEnds = 0;
    // The dividers lie midway between the compartments' centres, mirrored into the four quadrants.
    for (int i = 0; i < 6; ++i) {
        const double a = (i + 0.5) * pi / 12;
        const int sv = nearestInt(std::sin(a) * 235);
        const int cv = nearestInt(std::cos(a) * 235);
        const int sw = nearestInt(std::sin(a) * 175);
        const int cw = nearestInt(std::cos(a) * 175);
        b.Line(centreX + sv, centreY + cv, centreX + sw, centreY + cw);
        b.Line(centreX - sv, centreY + cv, centreX - sw, centreY + cw);
        b.Line(centreX + sv, centreY - cv, centreX + sw, centreY - cw);
        b.Line(centreX - sv, centreY - cv, centreX - sw, centreY - cw);
    }
    layers.showWholeBoard();
}

} // namespace ringboard
