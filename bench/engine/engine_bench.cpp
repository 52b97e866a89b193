// Decomposition at the largest series length for several lags, and a reconstruction from all
// components. Run on a Release build.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A trend, two harmonics and noise.
std::vector<double> TestSeries(int n) {
    std::mt19937 gen(12345);
    std::normal_distribution<double> noise(0.0, 0.5);
    std::vector<double> x(n);
    for (int t = 0; t < n; ++t)
        x[t] = 0.002 * t + 3.0 * std::sin(2 * M_PI * t / 12.0) +
               1.5 * std::sin(2 * M_PI * t / 57.3 + 0.4) + noise(gen);
    return x;
}

constexpr int SeriesLength = 8125;

void BM_Decompose(benchmark::State& state) {
    const int lag = static_cast<int>(state.range(0));
    const auto x = TestSeries(SeriesLength);
    marv::TMathem engine;
    const int p = std::min(lag, SeriesLength - lag + 1);
    for (auto _ : state) {
        marv::InlineProgress progress;
        engine.Decompose(x, lag, p, true, marv::CenteringOnce, 1e-6, progress);
        benchmark::DoNotOptimize(engine.Decomposition());
    }
    state.counters["sweeps"] = engine.Decomposition()->Sweeps;
    state.counters["rotations"] = static_cast<double>(engine.Decomposition()->Rotations);
}
BENCHMARK(BM_Decompose)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ReconstructAll(benchmark::State& state) {
    const int lag = static_cast<int>(state.range(0));
    const auto x = TestSeries(SeriesLength);
    marv::TMathem engine;
    marv::InlineProgress progress;
    engine.Decompose(x, lag, lag, true, marv::CenteringOnce, 1e-6, progress);
    std::vector<unsigned char> flags(lag + 1, 1);
    for (auto _ : state) {
        marv::InlineProgress p2;
        engine.Reconstruct(flags, p2);
        benchmark::DoNotOptimize(engine.Reconstruction());
    }
}
BENCHMARK(BM_ReconstructAll)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
