// Rules of game 2, a coin moving left or down: start square, good squares, legal moves and the computer's choice.
#pragma once

#include "games/shared/square.h"

#include <vector>

class RandomSource;

namespace game1rules {

// Columns 8..15, rows 6..11; the column is drawn first.
Square startSquare(RandomSource& random);
bool isFinal(Square s);
// The player to move loses against perfect play exactly on the diagonal of the green square.
bool isGood(Square s);
// One or more squares left within the row, or down within the column.
bool isMove(Square from, Square to);
// Every square the coin can move to: left along the row, then down the column, nearest first in each.
std::vector<Square> legalMoves(Square from);
// Onto the diagonal when it can; from the diagonal a random step left or down that keeps the game going.
Square computerTarget(Square from, RandomSource& random);

} // namespace game1rules
