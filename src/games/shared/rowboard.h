// The row boards of games 4, 6, 7 and 8: one to three rows of 16 squares across the middle of the board.
#pragma once

#include "games/shared/grid.h"
#include "graphics/xbitmap.h"

#include <optional>

class BoardLayers;

// A square as it is told to a person: counted from 1 at the left, as a person counts them on the board.
constexpr int squareNumber(int column)
{
    return column + 1;
}

struct RowCell {
    int column = 0;   // 0..15 from the left
    int row = 1;      // 1.. from the top
    friend bool operator==(const RowCell&, const RowCell&) = default;
};

class RowBoard {
public:
    // `top` is the pixel row of the first row's top edge.
    constexpr RowBoard(int rows, int top) : m_grid{top, rows, false} {}

    int rows() const { return m_grid.lines; }
    int top() const { return m_grid.top; }

    TRect rowCellRect(int column, int row) const { return m_grid.rect(column, row - 1); }
    // The square whose inner zone holds (x, y); the 11-pixel bands along the grid lines belong to none.
    std::optional<RowCell> rowHitCell(int x, int y) const;
    // Repaints the square's inside with the row colour on boardLayer and marks it pending.
    void rowClearCell(BoardLayers& layers, int column, int row) const;
    // Draws the sprite on boardLayer on the square and marks it pending.
    void rowDrawSprite(BoardLayers& layers, int column, int row, const TXBitmap& sprite) const;
    // The empty rows on the pale board, on both layers and the screen.
    void paintRowBoard(BoardLayers& layers) const;

private:
    grid::Grid m_grid;
};
