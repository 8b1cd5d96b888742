// Rounding to the nearest integer with halves going to the even neighbour, as the drawing formulas expect.
#pragma once

#include <cmath>

// Relies on the default floating-point rounding mode, which nothing in the program changes.
inline int nearestInt(double v)
{
    return int(std::nearbyint(v));
}
