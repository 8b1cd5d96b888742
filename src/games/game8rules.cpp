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
    // The loop runs one step past the last place so the final run is closed too. For example, cans
    // 0b1101 give a run of 1 (adding 1) and a run of 2 (adding 2), so the value is 1 xor 2 = 3.
    // Gaps add kaylesValue[0] = 0.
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
    // Each mask matches at most one candidate, so the first match decides whether every can in it
    // is present.
    for (int j = 0; j < moveCount; ++j)
        if (removed == candidateMove(j)) return (cans & removed) == removed;
    return false;
}

std::vector<Cans> legalMoves(Cans cans)
{
    std::vector<Cans> moves;
    for (int j = 0; j < moveCount; ++j) {
        const Cans move = candidateMove(j);
        if ((cans & move) == move) moves.push_back(move);
    }
    return moves;
}

Cans computerChoice(Cans cans, RandomSource& random)
{
    std::vector<Cans> moves = legalMoves(cans);
    // From a good position every move leaves a nonzero value, so only a wrong position is
    // filtered.
    if (!isGood(cans))
        std::erase_if(moves, [cans](Cans move) { return !isGood(apply(cans, move)); });
    // The list is empty only when no can stands.
    return moves.empty() ? Cans{0} : moves[std::size_t(random.uniform(int(moves.size())))];
}

Cans apply(Cans cans, Cans removed)
{
    return static_cast<Cans>(cans & ~removed);
}

} // namespace game8rules
