// The program's one source of uniform random integers, seeded once from the clock.
#include "control/random.h"

#include <chrono>

ClockSeededRandom::ClockSeededRandom()
    : m_engine(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

int ClockSeededRandom::uniform(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
