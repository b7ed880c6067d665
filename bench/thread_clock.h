// bench/thread_clock.h — the time a bench measures beside its floor: the thread's own processor
// time (a loaded machine's other work does not count), and the median of a few turns.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
