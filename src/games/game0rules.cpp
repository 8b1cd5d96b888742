// Rules of game 1, two columns of blocks: start position, good positions and the computer's choice.
#include "games/game0rules.h"

#include "control/random.h"

namespace game0rules {

Heights startHeights(RandomSource& random)
{
    Heights h{};
    for (int& height : h) height = maxHeight - random.uniform(9);
    return h;
}

bool isFinal(const Heights& h)
{
    return h[0] == 0 && h[1] == 0;
}

bool isGood(const Heights& h)
{
    return h[0] == h[1];
}

Move computerChoice(const Heights& h, RandomSource& random)
{
    if (h[0] != h[1]) {
        const int taller = h[0] > h[1] ? 1 : 2;
        return {taller, h[0] > h[1] ? h[0] - h[1] : h[1] - h[0]};
    }
    // Equal heights lose anyway: take a few blocks but leave at least two, to keep the game going.
    const int column = 1 + random.uniform(2);
    const int height = h[column - 1];
    const int count = height <= 2 ? 1 : 1 + random.uniform(height - 2);
    return {column, count};
}

Heights apply(const Heights& h, const Move& move)
{
    Heights next = h;
    next[move.column - 1] -= move.count;
    return next;
}

std::vector<Move> legalMoves(const Heights& h)
{
    std::vector<Move> moves;
    for (int column = 1; column <= 2; ++column)
        for (int count = 1; count <= h[column - 1]; ++count) moves.push_back({column, count});
    return moves;
}

} // namespace game0rules
