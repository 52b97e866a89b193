#pragma once
// The series the engine benchmarks decompose: a trend, two harmonics and noise, the same every
// run.
#include <cmath>
#include <random>
#include <vector>

inline std::vector<double> TestSeries(int n) {
    std::mt19937 gen(12345);
    std::normal_distribution<double> noise(0.0, 0.5);
    std::vector<double> x(n);
    for (int t = 0; t < n; ++t)
        x[t] = 0.002 * t + 3.0 * std::sin(2 * M_PI * t / 12.0) +
               1.5 * std::sin(2 * M_PI * t / 57.3 + 0.4) + noise(gen);
    return x;
}
