// Rules of game 5, two O and two X coins on a ring of 24 compartments: start, good positions, the computer's choice.
#pragma once

#include <array>
#include <vector>

class RandomSource;

namespace game4rules {

inline constexpr int compartments = 24;

// The coins in their clockwise order on the ring, which no move can change.
enum Coin { X1, X2, O1, O2 };

// The compartment of each coin, indexed by Coin.
using Ring = std::array<int, 4>;

// `coin` goes from `from` to `to`, travelling clockwise (+1) or counter-clockwise (-1).
struct Move {
    Coin coin = O1;
    int from = 0;
    int to = 0;
    int direction = +1;
    bool operator==(const Move&) const = default;
};

// Runs of empty compartments, clockwise: d1 from X2 to O1, s from O1 to O2, d2 from O2 to X1.
struct Gaps {
    int d1 = 0;
    int s = 0;
    int d2 = 0;
};

Gaps gaps(const Ring& ring);
// The neighbours that fence a coin in: the coin counter-clockwise behind it and the one clockwise ahead.
Coin behind(Coin coin);
Coin ahead(Coin coin);
// How many free compartments the coin can reach.
int room(const Ring& ring, Coin coin);
// A coin may stop on any compartment strictly between its two neighbours, except its own.
bool canMoveTo(const Ring& ring, Coin coin, int compartment);
bool isLegal(const Ring& ring, const Move& move);
Ring apply(Ring ring, const Move& move);
// The player's moves: X1's, then X2's, each coin's targets in clockwise order from just past the coin behind it to
// just short of the coin ahead, those behind it travelling counter-clockwise.
std::vector<Move> legalMoves(const Ring& ring);

// X1 at 0, then X2 in 1..14, O1 up to 20 and O2 up to 22, each drawn after the one before.
Ring startRing(RandomSource& random);
// One side is shut in: O2, X1, X2, O1 on consecutive compartments, or X2, O1, O2, X1.
bool isFinal(const Ring& ring);
// The player to move loses against perfect play exactly when both X-to-O runs are equally long.
bool isGood(const Ring& ring);
// Evens the two runs when it can; otherwise moves an O coin to a random compartment within its reach.
// Not for final rings.
Move computerChoice(const Ring& ring, RandomSource& random);

} // namespace game4rules
