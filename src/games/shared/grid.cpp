// The 40-pixel squares that the coin boards are made of: 16 columns, some number of rows from a top edge.
#include "games/shared/grid.h"

#include "control/boardlayers.h"

namespace grid {

TRect Grid::rect(int column, int line) const
{
    const int left = cell * column;
    const int t = top + cell * line;
    return {left, t, left + cell, t + cell};
}

std::optional<Place> Grid::hit(int x, int y) const
{
    // Integer division truncates toward zero, so a point left of the board (x = -5) would
    // otherwise land in column 0 with offset -5. These points are turned away here instead.
    if (x < 0 || y < top)
        return std::nullopt;
    const int dy = y - top;
    int column = x / cell;
    int line = dy / cell;
    const int ox = x % cell;
    const int oy = dy % cell;
    // An x from 640 to 679 gives column 16, which is taken as 15 with its offset kept. So x = 650
    // (offset 10) hits column 15.
    if (column == columns)
        column = columns - 1;
    if (lastPixelRowIsBoard && line == lines)
        line = lines - 1;
    if (column >= columns || line >= lines)
        return std::nullopt;
    // Offsets 6..34 inclusive are on the square. Offsets 35..39 and 0..5 form an 11-pixel band
    // across each grid line that belongs to no square.
    if (ox < innerFrom || ox > innerTo || oy < innerFrom || oy > innerTo)
        return std::nullopt;
    return Place{column, line};
}

// Both loops use <=, so lines + 1 horizontal and 17 vertical lines are drawn, closing the outer
// edges.
void Grid::drawLines(TXBitmap& b, int penPriority) const
{
    b.SetPenWidth(1);
    b.SetPenPriority(penPriority);
    b.SetPenColor(rgbColor(128, 0, 0));
    b.SetLineStyle(0);
    const int right = cell * columns;
    const int bottom = top + cell * lines;
    for (int y = top; y <= bottom; y += cell) b.Line(0, y, right, y);
    for (int x = 0; x <= right; x += cell) b.Line(x, top, x, bottom);
}

// The fill is inset by one pixel on each side so the grid lines on the square's edges stay
// painted.
void clearInterior(BoardLayers& layers, const TRect& square, std::uint32_t colour)
{
    FillRect(layers.boardLayer, TRect{square.Left + 1, square.Top + 1, square.Right - 1, square.Bottom - 1}, colour);
    layers.addBoardRect(square);
}

} // namespace grid
