// Rules of game 8, coins sliding left with a golden one: start position, good positions and the computer's choice.
#include "games/game7rules.h"

#include "control/random.h"

namespace game7rules {

Position startPosition(int level, RandomSource& random)
{
    const std::vector<int> coins = coinslide::startCoinSquares(level, random);
    Position p;
    p.count = static_cast<int>(coins.size());
    for (int i = 0; i < p.count; ++i) p.square[i] = coins[i];
    p.golden = p.count == 2 ? 2 : 2 + random.uniform(p.count - 1);
    return p;
}

bool isFinal(const Position& p)
{
    return p.golden == 0;
}

bool isGood(const Position& p)
{
    if (p.golden == 0) return true;
    // The leftmost golden coin just leaves; a coin can never stand on square 0, so this is never good.
    if (p.golden == 1) return p.square[0] == 0;
    // The table of good positions by golden slot and coin count, as one rule (staircase nim): xor every other
    // gap counted from the rightmost coin, ending, for an odd count, with the leftmost coin's distance to the
    // pit. With the golden coin in slot 2 the leftmost coin must not fall (that hands the golden coin over),
    // so its distance counts one less.
    int sum = 0;
    for (int k = p.count; k >= 1; k -= 2) {
        const int gap = k == 1 ? p.square[0] - (p.golden == 2 ? 1 : 0) : p.square[k - 1] - p.square[k - 2] - 1;
        sum ^= gap;
    }
    return sum == 0;
}

int freeRun(const Position& p, int slot)
{
    return slot == 1 ? p.square[0] : p.square[slot - 1] - p.square[slot - 2] - 1;
}

bool isLegal(const Position& p, const Move& move)
{
    return p.golden != 0 && move.slot >= 1 && move.slot <= p.count && move.from == p.square[move.slot - 1]
        && move.to < move.from && move.from - move.to <= freeRun(p, move.slot);
}

std::vector<Move> legalMoves(const Position& p)
{
    if (p.golden == 0) return {};
    return coinslide::legalMoves(std::span<const int>(p.square.data(), static_cast<std::size_t>(p.count)));
}

Move computerChoice(const Position& p, RandomSource& random)
{
    if (p.golden == 0) return {};
    if (!isGood(p)) {
        for (int slot = 1; slot <= p.count; ++slot) {
            const int from = p.square[slot - 1];
            for (int step = freeRun(p, slot); step >= 1; --step) {
                const Move move{slot, from, from - step};
                if (isGood(apply(p, move))) return move;
            }
        }
        // Unreachable: every wrong position has a move to a good one.
    }
    // A good position loses anyway: keep the leftmost coin (the golden coin's guard) for last.
    int candidates[maxCoins];
    int count = 0;
    for (int slot = 2; slot <= p.count; ++slot)
        if (freeRun(p, slot) > 0) candidates[count++] = slot;
    const int slot = count == 0 ? 1 : candidates[random.uniform(count)];
    const int from = p.square[slot - 1];
    return {slot, from, from - random.uniform(freeRun(p, slot)) - 1};
}

Position apply(const Position& p, const Move& move)
{
    Position next = p;
    next.square[move.slot - 1] = move.to;
    if (move.to == 0) {
        // Only the leftmost coin can reach the pit.
        for (int i = 1; i < next.count; ++i) next.square[i - 1] = next.square[i];
        next.square[--next.count] = 0;
        --next.golden;
    }
    return next;
}

} // namespace game7rules
