#pragma once
// Wall-clock timing shared by the benchmarks.

#include <chrono>

// Mean time of one call of `work`, in microseconds, over `rounds` calls.
template <typename F> double microseconds(int rounds, F&& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i)
        work();
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}
