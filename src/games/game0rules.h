// Rules of game 1, two columns of blocks: start position, good positions and the computer's choice.
#pragma once

#include <array>
#include <vector>

class RandomSource;

namespace game0rules {

inline constexpr int maxHeight = 12;

// Heights of column 1 (left) and column 2 (right).
using Heights = std::array<int, 2>;

// Remove `count` blocks from column `column` (1 or 2).
struct Move {
    int column = 1;
    int count = 0;
};

// Each column 4..12 blocks, column 1 drawn first.
Heights startHeights(RandomSource& random);
bool isFinal(const Heights& h);
// The player to move loses against perfect play exactly when the heights are equal.
bool isGood(const Heights& h);
// Evens the columns when it can; otherwise removes a random few blocks so that the game goes on.
Move computerChoice(const Heights& h, RandomSource& random);
Heights apply(const Heights& h, const Move& move);
// Every legal move, left column first, fewest blocks first.
std::vector<Move> legalMoves(const Heights& h);

} // namespace game0rules
