// A brute-force solver for the golden coin's row (game 8), written apart from the game's rules.
#pragma once

#include "games/game7rules.h"
#include "support/exhaustive.h"

#include <cstddef>
#include <set>
#include <utility>
#include <vector>

namespace goldsolver {

// The row as a bit set of occupied squares 1..15 and the golden coin's square (0 once it has fallen out).
struct State {
    unsigned mask = 0;
    int golden = 0;
    bool operator==(const State&) const = default;
};

// Every (from, to) a coin can slide: left over empty squares, leaving the row on square 0; none once the
// golden coin is out.
inline std::set<std::pair<int, int>> slides(const State& s)
{
    std::set<std::pair<int, int>> result;
    if (s.golden == 0) return result;
    for (int from = 1; from < game7rules::squareCount; ++from) {
        if (!(s.mask >> from & 1u)) continue;
        for (int to = from - 1; to >= 0 && !(s.mask >> to & 1u); --to) result.insert({from, to});
    }
    return result;
}

inline State slide(const State& s, int from, int to)
{
    State next{s.mask & ~(1u << from), s.golden == from ? to : s.golden};
    if (to > 0) next.mask |= 1u << to;
    return next;
}

// The mover loses once the golden coin is out: the other player took it out.
inline auto makeSolver()
{
    return makeLossSolver<State>(
        (std::size_t{1} << game7rules::squareCount) * game7rules::squareCount,
        [](const State& s) { return std::size_t{s.mask} * game7rules::squareCount + s.golden; },
        [](const State& s) {
            std::vector<State> next;
            for (const auto& [from, to] : slides(s)) next.push_back(slide(s, from, to));
            return next;
        });
}

inline State stateOf(const game7rules::Position& p)
{
    State s{0, p.golden == 0 ? 0 : p.square[p.golden - 1]};
    for (int i = 0; i < p.count; ++i) s.mask |= 1u << p.square[i];
    return s;
}

} // namespace goldsolver
