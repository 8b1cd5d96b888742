// Rules of game 9, Kayles on a row of cans: start position, position values and the computer's choice.
#include "games/game8rules.h"

#include "control/random.h"

#include <algorithm>

namespace game8rules {

Cans candidateMove(int j)
{
    return static_cast<Cans>(j < placeCount ? 1u << j : 3u << (j - placeCount));
}

Cans startCans(int level, RandomSource& random)
{
    // Level 5 plays the hardest row too.
    return startMasks[std::clamp(level, 0, 4)][random.uniform(startChoices)];
}

bool isFinal(Cans cans)
{
    return cans == 0;
}

int value(Cans cans)
{
    int sum = 0;
    int run = 0;
    for (int i = 0; i <= placeCount; ++i) {
        if (i < placeCount && (cans >> i & 1u)) {
            ++run;
        } else {
            sum ^= kaylesValue[run];
            run = 0;
        }
    }
    return sum;
}

bool isGood(Cans cans)
{
    return value(cans) == 0;
}

bool isLegal(Cans cans, Cans removed)
{
    for (int j = 0; j < moveCount; ++j)
        if (removed == candidateMove(j)) return (cans & removed) == removed;
    return false;
}

Cans computerChoice(Cans cans, RandomSource& random)
{
    const bool good = isGood(cans);
    Cans moves[moveCount];
    int count = 0;
    for (int j = 0; j < moveCount; ++j) {
        const Cans move = candidateMove(j);
        if ((cans & move) == move && (good || isGood(apply(cans, move)))) moves[count++] = move;
    }
    return count == 0 ? Cans{0} : moves[random.uniform(count)];
}

Cans apply(Cans cans, Cans removed)
{
    return static_cast<Cans>(cans & ~removed);
}

} // namespace game8rules
