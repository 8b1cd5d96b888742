// Coins sliding left on one row (games 7 and 8): a coin's move, and the coins a level starts with.
#pragma once

#include <span>
#include <vector>

class RandomSource;

namespace coinslide {

// Shift the coin of `slot` from square `from` left to square `to`.
struct Move {
    int slot = 0;
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

// Every slide on the row, coins left to right and each coin's targets left to right: a coin may stop on any square
// between its left neighbour (or the row's left end, square 0 included) and its own. `squares` holds the square of
// slot 1, 2, ... in turn, increasing; a negative one is a spare slot, not a coin.
std::vector<Move> legalMoves(std::span<const int> squares);

// 2 coins at level 0, 3 at levels 1 and 2, 4 at level 3, 5 at levels 4 and 5.
int coinCount(int level);
// The start squares of the level's coins, left to right, drawn in that order, each right of the one
// before; the leftmost never stands on square 0.
std::vector<int> startCoinSquares(int level, RandomSource& random);

} // namespace coinslide
