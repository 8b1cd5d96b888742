// The program's one source of uniform random integers, seeded once from the clock.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform integer in 0..n-1; 0 for n <= 0.
    virtual int uniform(int n) = 0;
};

class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint64_t seed) : m_engine(seed) {}
    int uniform(int n) override;

private:
    std::mt19937_64 m_engine;
};
