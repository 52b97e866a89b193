// The fast truncated decomposition: the leading components of the longest series the exact
// solver takes, and of a series of a million points. Run on a Release build; the peak resident
// memory of the process is reported with each run.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include "bench_series.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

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
