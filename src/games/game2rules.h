// Rules of game 3, Wythoff's game on the 16 x 12 board: start square, the table of good squares, the computer's choice.
#pragma once

#include "games/shared/square.h"

#include <array>
#include <vector>

class RandomSource;

namespace game2rules {

// The good squares in the order the computer searches them; entry 1 is the green square.
inline constexpr std::array<Square, 11> goodSquares = {{
    {0, 0}, {1, 2}, {2, 1}, {3, 5}, {4, 7}, {5, 3}, {6, 10}, {7, 4}, {10, 6}, {13, 8}, {15, 9},
}};

// Columns 4..15 and rows 4..11, never on the diagonal (from there one move wins); column drawn before row.
Square startSquare(RandomSource& random);
bool isFinal(Square s);
bool isGood(Square s);
// One or more squares left, down, or diagonally left and down by the same amount.
bool isMove(Square from, Square to);
// Every square the coin can move to: left, then down, then diagonally left and down, nearest first in each.
std::vector<Square> legalMoves(Square from);
// The table entries (0-based) reachable in one move, in table order.
std::vector<int> candidates(Square from);
// The green square when it is in reach, else a random good square in reach; from a good square a random diagonal step.
Square computerTarget(Square from, RandomSource& random);

} // namespace game2rules
