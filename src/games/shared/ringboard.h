// The ring board of game 5: 24 compartments round a centre, their squares and angles, the hit test, the band a dragged
// piece may follow, the squares of a piece moving round, and the painted ring.
#pragma once

#include "graphics/xbitmap.h"

#include <optional>

class BoardLayers;

namespace ringboard {

inline constexpr int compartments = 24;
inline constexpr int degreesPerCompartment = 360 / compartments;
inline constexpr int centreX = 320;
inline constexpr int centreY = 240;
inline constexpr int radius = 205;   // the compartments' centres
// How far from the middle of the ring band a dragged piece's centre may stray.
inline constexpr int dragBand = 25;
// Half a piece's width: a piece's square is centred on its point of the ring.
inline constexpr int pieceHalf = 20;

// The 40 x 40 square centred on compartment i, its angle worked in single precision.
TRect compartmentRect(int i);
// Direction from (x1, y1) to (x2, y2) in radians, 0 <= angle < 2 pi, clockwise on the screen from the x axis.
double pointAngle(int x1, int y1, int x2, int y2);
// The compartment whose inner zone holds (x, y): the band 181..229 pixels from the centre, less the zones along the
// dividers.
std::optional<int> compartmentAt(int x, int y);

// Whole degrees, both ends excluded; low > high spans 0 degrees.
struct AngleRange {
    int low = 0;
    int high = 0;
};
// (x, y) lies inside the angle range and less than `band` off the middle of the ring band.
bool onRing(int x, int y, int band, AngleRange range);
// Degrees brought into 0..359.
int wrapDegrees(int degrees);
// Where a piece moving round the ring is drawn at a whole-degree angle: up to a pixel right of and below its
// compartment.
TRect movingRect(int degrees);
// The whole-degree angle of a square's centre seen from the ring's centre.
int rectAngle(const TRect& r);

// Repaints the middle of the compartment on boardLayer and marks its square pending.
void clearCompartment(BoardLayers& layers, int i);
// Draws the sprite on boardLayer on the compartment and marks it pending.
void drawAtCompartment(BoardLayers& layers, int i, const TXBitmap& sprite);
// The ring between its two circles, with its 24 dividers, on both layers and the screen.
void paintRingBoard(BoardLayers& layers);

} // namespace ringboard
