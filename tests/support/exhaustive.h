// Exhaustive search for rules tests: every sequence of random draws, and win/loss by brute force.
#pragma once

#include "support/scriptedrandom.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Runs `run` once for every sequence of random draws it can make, each draw over its whole range.
// `run` must draw the same way for the same values; a draw's range may depend on the values before it.
template <class Run>
void forEveryDraw(Run&& run)
{
    std::vector<int> values;
    for (;;) {
        ScriptedRandom random(values);
        run(random);
        // Draws past the script gave 0; count up like an odometer from the last draw.
        values.resize(random.ranges.size(), 0);
        int i = static_cast<int>(values.size()) - 1;
        while (i >= 0 && values[i] + 1 >= random.ranges[i]) --i;
        if (i < 0) return;
        values.resize(i + 1);
        ++values[i];
    }
}

// Win/loss of a game without cycles, memoised: the mover loses when every move leads to a position the
// next mover wins, so a position without moves is lost. `key` numbers positions 0..keys-1 and
// `successors` lists the positions after each move.
template <class Position, class Key, class Successors>
class LossSolver {
public:
    LossSolver(std::size_t keys, Key key, Successors successors)
        : m_key(std::move(key)), m_successors(std::move(successors)), m_memo(keys, -1)
    {
    }

    bool moverLoses(const Position& p)
    {
        const std::size_t k = m_key(p);
        if (m_memo[k] < 0) {
            bool loses = true;
            for (const Position& next : m_successors(p))
                if (moverLoses(next)) {
                    loses = false;
                    break;
                }
            m_memo[k] = loses;
        }
        return m_memo[k];
    }

private:
    Key m_key;
    Successors m_successors;
    std::vector<std::int8_t> m_memo;
};

template <class Position, class Key, class Successors>
LossSolver<Position, Key, Successors> makeLossSolver(std::size_t keys, Key key, Successors successors)
{
    return {keys, std::move(key), std::move(successors)};
}
