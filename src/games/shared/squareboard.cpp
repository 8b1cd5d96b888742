// The square board of games 2 and 3: square geometry, the hit test, clearing, placing a coin, the empty board.
#include "games/shared/squareboard.h"

#include "control/boardlayers.h"
#include "games/shared/grid.h"

namespace squareboard {

namespace {

constexpr grid::Grid board{0, boardRows, true};

} // namespace

TRect cellRect(Square s)
{
    return board.rect(s.column, boardRows - 1 - s.row);
}

std::optional<Square> hitCell(int x, int y)
{
    const std::optional<grid::Place> place = board.hit(x, y);
    if (!place)
        return std::nullopt;
    return Square{place->column, boardRows - 1 - place->line};
}

void clearCell(BoardLayers& layers, Square s)
{
    // Square (0,0) gets its own green fill and every other square the key colour.
    grid::clearInterior(layers, cellRect(s), s == Square{0, 0} ? pixelWord(0, 243, 0) : keyColourPixel);
}

void drawCoinAt(BoardLayers& layers, const TXBitmap& sprite, Square s)
{
    const TRect r = cellRect(s);
    layers.drawBoardSprite(sprite, r.Left, r.Top);
}

void paintSquareBoard(BoardLayers& layers)
{
    TXBitmap& b = layers.boardLayer;
    const int w = b.Width();
    const int h = b.Height();
    FillRect(b, TRect{0, 0, w, h}, keyColourPixel);
    FillRect(b, TRect{1, h - grid::cell, grid::cell, h}, pixelWord(0, 255, 3));
    // The lines are drawn after both fills so that neither fill covers them.
    board.drawLines(b, 1);
    layers.showWholeBoard();
}

} // namespace squareboard
