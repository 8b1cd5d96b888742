// Rules of game 7, coins sliding left on one row: start position, good positions and the computer's choice.
#include "games/game6rules.h"

#include "control/random.h"

namespace game6rules {

namespace {

// The slot's square, read in slots 1..6.
int at(const Squares& s, int slot)
{
    return s[slot - 1];
}

int innerGap(const Squares& s, int pair)
{
    return at(s, 2 * pair) - at(s, 2 * pair - 1) - 1;
}

// Room left of a pair up to the pair before it; the first pair has none (its left slot is never a coin).
int outerGap(const Squares& s, int pair)
{
    return pair == 1 ? 0 : at(s, 2 * pair - 1) - at(s, 2 * pair - 2) - 1;
}

} // namespace

Squares fromCoins(const std::vector<int>& coins)
{
    const int spare = slotCount - static_cast<int>(coins.size());
    Squares s{};
    for (int i = 0; i < spare; ++i) s[i] = i - spare;
    for (int i = spare; i < slotCount; ++i) s[i] = coins[i - spare];
    return s;
}

Squares startSquares(int level, RandomSource& random)
{
    return fromCoins(startCoinSquares(level, random));
}

bool isFinal(const Squares& s)
{
    for (int slot = 1; slot < slotCount; ++slot)
        if (at(s, slot + 1) - at(s, slot) != 1) return false;
    return true;
}

int nimSum(const Squares& s)
{
    return innerGap(s, 1) ^ innerGap(s, 2) ^ innerGap(s, 3);
}

bool isGood(const Squares& s)
{
    return nimSum(s) == 0;
}

int freeRun(const Squares& s, int slot)
{
    return slot >= 2 && at(s, slot) > 0 ? at(s, slot) - at(s, slot - 1) - 1 : 0;
}

bool isLegal(const Squares& s, const Move& move)
{
    return move.slot >= 2 && move.slot <= slotCount && move.from == at(s, move.slot) && move.from > 0
        && move.to < move.from && move.to > at(s, move.slot - 1);
}

Move computerChoice(const Squares& s, RandomSource& random)
{
    const int z = nimSum(s);
    if (z != 0) {
        // Make some pair's inner gap gap ^ z: shrink it with the right coin or widen it with the left one.
        for (int pair = 1; pair <= 3; ++pair) {
            const int right = 2 * pair;
            if (at(s, right) <= 0) continue;
            const int gap = innerGap(s, pair);
            const int target = gap ^ z;
            if (target < gap) return {right, at(s, right), at(s, right - 1) + target + 1};
            if (gap + outerGap(s, pair) >= target) return {right - 1, at(s, right - 1), at(s, right) - target - 1};
        }
        // Unreachable: the pair holding z's highest bit can always shrink.
    }
    // A good position loses anyway: slide a random coin a random distance.
    int candidates[slotCount];
    int count = 0;
    for (int slot = 2; slot <= slotCount; ++slot)
        if (freeRun(s, slot) > 0) candidates[count++] = slot;
    if (count == 0) return {};  // final: nothing to move
    const int slot = candidates[random.uniform(count)];
    const int step = random.uniform(freeRun(s, slot));
    return {slot, at(s, slot), at(s, slot - 1) + 1 + step};
}

Squares apply(const Squares& s, const Move& move)
{
    Squares next = s;
    next[move.slot - 1] = move.to;
    return next;
}

} // namespace game6rules
