// Coins sliding left on one row (games 7 and 8): a coin's move, and the coins a level starts with.
#include "games/shared/coinsliderules.h"

#include "control/random.h"

#include <algorithm>

namespace coinslide {

std::vector<Move> legalMoves(std::span<const int> squares)
{
    std::vector<Move> moves;
    int left = -1;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const int from = squares[i];
        for (int to = left + 1; to < from; ++to) moves.push_back({static_cast<int>(i) + 1, from, to});
        left = std::max(left, from);
    }
    return moves;
}

int coinCount(int level)
{
    switch (level) {
    case 0: return 2;
    case 1:
    case 2: return 3;
    case 3: return 4;
    default: return 5;
    }
}

std::vector<int> startCoinSquares(int level, RandomSource& random)
{
    // By coin count: the leftmost coin's lowest square and number of choices, then the square each
    // following coin may reach at most. The spread keeps room to the right of every coin.
    struct Draw {
        int low;
        int choices;
        std::vector<int> limits;
    };
    static const Draw draws[] = {
        {3, 9, {15}},
        {1, 9, {13, 15}},
        {2, 6, {12, 14, 15}},
        {2, 5, {10, 12, 14, 15}},
    };
    const Draw& draw = draws[coinCount(level) - 2];
    std::vector<int> coins{draw.low + random.uniform(draw.choices)};
    for (int limit : draw.limits) coins.push_back(coins.back() + 1 + random.uniform(limit - coins.back()));
    return coins;
}

} // namespace coinslide
