// A brute-force solver for two columns of blocks, written apart from the game's rules.
#pragma once

#include <map>
#include <utility>

// Win/loss by exhaustive search: a position is lost for the mover when every move leads to a won one.
inline bool moverLoses(int a, int b, std::map<std::pair<int, int>, bool>& memo)
{
    if (a == 0 && b == 0) return true;
    const auto key = std::make_pair(a, b);
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    bool loses = true;
    for (int k = 1; k <= a && loses; ++k) loses = !moverLoses(a - k, b, memo);
    for (int k = 1; k <= b && loses; ++k) loses = !moverLoses(a, b - k, memo);
    memo[key] = loses;
    return loses;
}
