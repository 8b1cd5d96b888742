// A random source for tests: plays back a script of values, checking that each fits its range.
#pragma once

#include "control/random.h"

#include <deque>
#include <stdexcept>
#include <vector>

class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> values) : m_values(values.begin(), values.end()) {}
    void push(int value) { m_values.push_back(value); }
    int uniform(int n) override
    {
        ranges.push_back(n);
        if (m_values.empty())
            return 0;
        const int v = m_values.front();
        m_values.pop_front();
        if (v < 0 || (n > 0 && v >= n) || (n <= 0 && v != 0))
            throw std::out_of_range("scripted random value outside 0..n-1");
        return v;
    }
    bool exhausted() const { return m_values.empty(); }
    std::vector<int> ranges;  // every n asked for, in order

private:
    std::deque<int> m_values;
};
