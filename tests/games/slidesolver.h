// A brute-force solver for coins sliding left on one row (game 7), written apart from the game's rules.
#pragma once

#include "games/game6rules.h"
#include "support/exhaustive.h"

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace slidesolver {

// Every (from, to) a coin can slide on the row as a bit set of occupied squares: left over empty squares only.
inline std::set<std::pair<int, int>> slides(unsigned mask)
{
    std::set<std::pair<int, int>> result;
    for (int from = 0; from < game6rules::squareCount; ++from) {
        if (!(mask >> from & 1u)) continue;
        for (int to = from - 1; to >= 0 && !(mask >> to & 1u); --to) result.insert({from, to});
    }
    return result;
}

inline unsigned slide(unsigned mask, int from, int to)
{
    return (mask & ~(1u << from)) | 1u << to;
}

inline auto makeSolver()
{
    return makeLossSolver<unsigned>(
        std::size_t{1} << game6rules::squareCount, [](unsigned mask) { return std::size_t{mask}; },
        [](unsigned mask) {
            std::vector<unsigned> next;
            for (const auto& [from, to] : slides(mask)) next.push_back(slide(mask, from, to));
            return next;
        });
}

inline unsigned maskOf(const game6rules::Squares& s)
{
    unsigned mask = 0;
    for (int square : s)
        if (square >= 0) mask |= 1u << square;
    return mask;
}

inline std::vector<int> coinsOf(unsigned mask)
{
    std::vector<int> coins;
    for (int square = 0; square < game6rules::squareCount; ++square)
        if (mask >> square & 1u) coins.push_back(square);
    return coins;
}

} // namespace slidesolver
