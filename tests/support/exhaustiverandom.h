// A random source that, run again and again, walks once through every possible sequence of draws (like an odometer).
#pragma once

#include "control/random.h"

#include <cstddef>
#include <vector>

class ExhaustiveRandom : public RandomSource {
public:
    int uniform(int n) override
    {
        if (m_position == m_draws.size())
            m_draws.push_back({0, n});
        Draw& d = m_draws[m_position++];
        d.range = n;
        return n <= 0 ? 0 : d.value;
    }
    // Steps to the next sequence; false once every sequence has been played.
    bool next()
    {
        m_draws.resize(m_position);
        m_position = 0;
        while (!m_draws.empty()) {
            Draw& d = m_draws.back();
            if (d.value + 1 < d.range) {
                ++d.value;
                return true;
            }
            m_draws.pop_back();
        }
        return false;
    }

private:
    struct Draw {
        int value;
        int range;
    };
    std::vector<Draw> m_draws;
    std::size_t m_position = 0;
};

// Calls `play` with a random source once for every sequence of draws it can make.
template <typename Play>
void forEveryDraw(Play play)
{
    ExhaustiveRandom random;
    do play(random);
    while (random.next());
}
