// Rules of game 8, coins sliding left with a golden one: start position, good positions and the computer's choice.
#pragma once

#include "games/shared/coinsliderules.h"

#include <array>
#include <vector>

class RandomSource;

namespace game7rules {

inline constexpr int squareCount = 16;
inline constexpr int maxCoins = 5;

struct Position {
    // Square of the coin in each slot 1..count at index slot - 1, strictly increasing and at least 1;
    // the entries past the count are 0.
    std::array<int, maxCoins> square{};
    int count = 0;
    // Slot of the golden coin; 0 once it has fallen out, which ends the game.
    int golden = 0;
    bool operator==(const Position&) const = default;
};

// A coin's slide as in game 7; a coin moved to square 0 falls into the pit.
using coinslide::Move;

// Coins drawn as every coin-slide row draws them; the golden coin is any but the leftmost (slot 2 with two coins, without a draw).
Position startPosition(int level, RandomSource& random);
bool isFinal(const Position& p);
// The player to move loses against perfect play.
bool isGood(const Position& p);
// How far the coin in `slot` can go: down into the pit for slot 1, up to its left neighbour otherwise.
int freeRun(const Position& p, int slot);
bool isLegal(const Position& p, const Move& move);
// The slides of the coins left to right, the leftmost coin's first target the pit; none once the golden coin is out.
std::vector<Move> legalMoves(const Position& p);
// From a wrong position the first move to a good one, trying coins from the left and long steps first;
// from a good one a random step of a random coin other than the leftmost, which moves only when no other can.
// A final position has no move: the result is then slot 0, which no board accepts.
Move computerChoice(const Position& p, RandomSource& random);
// A coin moved to square 0 leaves the row: the slots right of it shift down, the golden one's too.
Position apply(const Position& p, const Move& move);

} // namespace game7rules
