// The 40-pixel squares that the coin boards are made of: 16 columns, some number of rows from a top edge.
#pragma once

#include "graphics/xbitmap.h"

#include <cstdint>
#include <optional>

class BoardLayers;

namespace grid {

inline constexpr int cell = 40;
inline constexpr int columns = 16;
// Pointer offsets inside a square that count as on it; the rest is the band along the grid lines.
inline constexpr int innerFrom = 6;
inline constexpr int innerTo = 34;

// A square counted from the grid's top row (line 0).
struct Place {
    int column = 0;
    int line = 0;
};

struct Grid {
    int top = 0;                   // pixel row of the top edge
    int lines = 1;                 // rows of squares
    bool lastPixelRowIsBoard = false;  // the closing pixel row below the grid belongs to the last row's hit test

    TRect rect(int column, int line) const;
    // The square whose inner zone holds (x, y). Column 16 counts as 15 (the board's last pixel column), offsets kept.
    std::optional<Place> hit(int x, int y) const;
    // The 128,0,0 grid lines over the whole width, first the horizontal ones.
    void drawLines(TXBitmap& bitmap, int penPriority) const;
};

// Repaints the inside of a square (its outline kept) on boardLayer and marks the whole square pending.
void clearInterior(BoardLayers& layers, const TRect& square, std::uint32_t colour);

} // namespace grid
