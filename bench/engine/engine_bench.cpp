// Decomposition at the largest series length for several lags, and a reconstruction from all
// components. Run on a Release build.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include "bench_series.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Every benchmark here decomposes a series of this length, the longest the exact solver takes.
constexpr int SeriesLength = 8125;

void BM_Decompose(benchmark::State& state) {
    const int lag = static_cast<int>(state.range(0));
    const auto x = TestSeries(SeriesLength);
    marv::TMathem engine;
    // The count asks for every component the lag allows, min(L, N - L + 1): min(2000, 6126) = 2000
    // for lag 2000.
    const int p = std::min(lag, SeriesLength - lag + 1);
    for (auto _ : state) {
        marv::InlineProgress progress;
        engine.Decompose(x, lag, p, true, marv::CenteringOnce, 1e-6, progress);
        benchmark::DoNotOptimize(engine.Decomposition());
    }
    // Read after the loop, so the counters show the sweeps and rotations of the last
    // decomposition.
    state.counters["sweeps"] = engine.Decomposition()->Sweeps;
    state.counters["rotations"] = static_cast<double>(engine.Decomposition()->Rotations);
}
// Iterations(1) runs each lag once, so each time is a single decomposition.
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
    // Decomposed once, before timing, so the loop times only the reconstruction.
    engine.Decompose(x, lag, lag, true, marv::CenteringOnce, 1e-6, progress);
    // As in PlanChain, index 0 stands for the mean and 1..L for the components; all ones rebuilds
    // from everything.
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
