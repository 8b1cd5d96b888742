// The square board of games 2 and 3: square geometry, the hit test, clearing, placing a coin, the empty board.
#pragma once

#include "games/shared/square.h"
#include "graphics/xbitmap.h"

#include <optional>

class BoardLayers;

namespace squareboard {

TRect cellRect(Square s);
// The square whose inner zone holds (x, y); the 11-pixel bands along the grid lines belong to none.
std::optional<Square> hitCell(int x, int y);
// Repaints the square's inside on boardLayer (the green square in a darker green) and marks it pending.
void clearCell(BoardLayers& layers, Square s);
// Draws the sprite on boardLayer on the square and marks it pending.
void drawCoinAt(BoardLayers& layers, const TXBitmap& sprite, Square s);
// The empty board with its green square, on both layers and the screen.
void paintSquareBoard(BoardLayers& layers);

} // namespace squareboard
