// The row boards of games 4, 6, 7 and 8: one to three rows of 16 squares across the middle of the board.
#include "games/shared/rowboard.h"

#include "control/boardlayers.h"

std::optional<RowCell> RowBoard::rowHitCell(int x, int y) const
{
    const std::optional<grid::Place> place = m_grid.hit(x, y);
    if (!place)
        return std::nullopt;
    return RowCell{place->column, place->line + 1};
}

void RowBoard::rowClearCell(BoardLayers& layers, int column, int row) const
{
    // This is the same colour paintRowBoard fills the rows with, so a cleared square looks like
    // one that never held a coin.
    grid::clearInterior(layers, rowCellRect(column, row), keyColourPixel);
}

void RowBoard::rowDrawSprite(BoardLayers& layers, int column, int row, const TXBitmap& sprite) const
{
    const TRect r = rowCellRect(column, row);
    layers.drawBoardSprite(sprite, r.Left, r.Top);
}

void RowBoard::paintRowBoard(BoardLayers& layers) const
{
    TXBitmap& b = layers.boardLayer;
    // The whole board is filled pale first, then the rows' band in the key colour, then the grid
    // lines over it. The order keeps the lines on top.
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, pixelWord(255, 255, 211));
    FillRect(b, TRect{0, top(), b.Width(), top() + grid::cell * rows()}, keyColourPixel);
    m_grid.drawLines(b, 0);
    layers.showWholeBoard();
}
