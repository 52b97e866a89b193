// The fast truncated decomposition: the leading components of the longest series the exact
// solver takes, and of a series of a million points. Run on a Release build; the peak resident
// memory of the process is reported with each run.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Arguments: N, L, P.
void BM_DecomposeFast(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int lag = static_cast<int>(state.range(1));
    const int p = static_cast<int>(state.range(2));
    const auto x = TestSeries(n);
    marv::TMathem engine;
    for (auto _ : state) {
        marv::InlineProgress progress;
        engine.DecomposeFast(x, lag, p, true, marv::CenteringOnce, progress);
        benchmark::DoNotOptimize(engine.Decomposition());
    }
    state.counters["restarts"] = engine.Decomposition()->Sweeps;
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_DecomposeFast)->Args({8125, 4062, 50})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DecomposeFast)
    ->Args({1000000, 100000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
