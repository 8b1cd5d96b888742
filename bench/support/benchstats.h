// Figures for benchmarks that time several programs or routines side by side on a shared, noisy machine.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// The middle of the values (the mean of the middle two for an even count); 0 for none. A few rounds slowed by
// other work on the machine do not move it.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Processor time of the calling thread, in microseconds: what other processes on the machine do not add to.
inline double threadCpuMicros()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}
