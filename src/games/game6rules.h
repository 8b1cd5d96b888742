// Rules of game 7, coins sliding left on one row: start position, good positions and the computer's choice.
#pragma once

#include "games/shared/coinsliderules.h"

#include <array>
#include <vector>

class RandomSource;

namespace game6rules {

inline constexpr int squareCount = 16;
inline constexpr int slotCount = 6;

// Square (0 = leftmost) of the coin in each slot 1..6, kept at index slot - 1 and strictly increasing.
// The coins fill the highest slots; the spare leading slots count up to -1, just left of square 0, so that
// every gap involving them is 0 and an odd coin count pairs the leftmost coin with the wall.
using Squares = std::array<int, slotCount>;

using coinslide::coinCount;
using coinslide::legalMoves;
using coinslide::Move;
using coinslide::startCoinSquares;

// The slots of the given coin squares (left to right), spare slots filled in.
Squares fromCoins(const std::vector<int>& coins);
Squares startSquares(int level, RandomSource& random);
// All coins packed from square 0: no move is left.
bool isFinal(const Squares& s);
// Xor of the inner gaps of the pairs counted from the rightmost coin.
int nimSum(const Squares& s);
// The player to move loses against perfect play exactly when the nim-sum is 0.
bool isGood(const Squares& s);
// Empty squares directly left of the coin in `slot` (2..6); 0 for a spare slot.
int freeRun(const Squares& s, int slot);
// A coin may land on any square between its left neighbour and its own square.
bool isLegal(const Squares& s, const Move& move);
// From a wrong position the move to a good one; from a good one a random slide of a random coin.
// A final position has no move: the result is then slot 0, which no board accepts.
Move computerChoice(const Squares& s, RandomSource& random);
Squares apply(const Squares& s, const Move& move);

} // namespace game6rules
