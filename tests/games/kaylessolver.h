// A brute-force solver for a row of cans, written apart from the game's rules and its Kayles table.
#pragma once

#include "games/game8rules.h"

#include <set>
#include <vector>

// Every way to knock cans over: one standing can, or two standing side by side.
inline std::set<unsigned> movesOf(unsigned cans)
{
    std::set<unsigned> moves;
    for (int i = 0; i < game8rules::placeCount; ++i) {
        if (cans >> i & 1u) moves.insert(1u << i);
        if (i + 1 < game8rules::placeCount && (cans >> i & 3u) == 3u) moves.insert(3u << i);
    }
    return moves;
}

// Grundy value of every row by the minimum excluded value over its moves; a move only clears bits, so
// every row after a move has a smaller number and is known already.
inline const std::vector<int>& grundy()
{
    static const std::vector<int> values = [] {
        std::vector<int> g(1u << game8rules::placeCount, 0);
        for (unsigned cans = 1; cans < g.size(); ++cans) {
            std::set<int> seen;
            for (unsigned move : movesOf(cans)) seen.insert(g[cans & ~move]);
            while (seen.contains(g[cans])) ++g[cans];
        }
        return g;
    }();
    return values;
}
