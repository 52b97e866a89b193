// Speed of the multigraphics window with a list of 1,000 eigenvectors of 1,000 points: showing
// the result for the first time and paging through it. Only the visible page has panels, so
// neither should depend on the length of the list.
#include "stages/series_set.h"
#include "windows/model/container_settings.h"
#include "windows/multi_window.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace marv;

namespace {

constexpr int kSeries = 1000;
constexpr int kPoints = 1000;

const TSeriesSet& Eigenvectors() {
    static const TSeriesSet set = [] {
        TSeriesSet s;
        for (int k = 1; k <= kSeries; ++k) {
            std::vector<double> v(kPoints);
            for (int i = 0; i < kPoints; ++i)
                v[static_cast<std::size_t>(i)] = std::sin(i * (k + 1) / 2 * 0.013 + k % 2) * 0.03;
            s.Add(MakeSeriesItem(ShareValues(std::move(v)), {}, QStringLiteral("EV %1").arg(k)));
        }
        s.Title = QStringLiteral("Eigenvectors");
        s.CaptionPrefix = QStringLiteral("EVEC# -");
        return s;
    }();
    return set;
}

std::unique_ptr<TFormContainerMulti> NewWindow(int view) {
    auto window = std::make_unique<TFormContainerMulti>();
    window->SeriesSet = Eigenvectors();
    window->Settings = BuiltInSettings();
    window->Settings.ViewMode = static_cast<std::uint8_t>(view);
    window->Settings.MultiInd.Title = window->Settings.MultiPair.Title = Eigenvectors().Title;
    window->resize(1000, 750);
    window->show();
    QApplication::processEvents();
    return window;
}

// The result arrives: panels created, the first page laid out, drawn and painted.
void BM_AttachResult(benchmark::State& state) {
    const int view = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = NewWindow(view);
        state.ResumeTiming();
        window->AttachResult();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttachResult)->Arg(ViewIndividual)->Arg(ViewGraphs2D)->Unit(benchmark::kMillisecond);

// One step of the page scroll bar: the page's panels refilled, drawn and painted.
void BM_PageStep(benchmark::State& state) {
    const int view = static_cast<int>(state.range(0));
    auto window = NewWindow(view);
    window->AttachResult();
    QApplication::processEvents();
    QScrollBar& bar = *window->ScrollBar;
    for (auto _ : state) {
        bar.triggerAction(bar.value() == bar.maximum() ? QAbstractSlider::SliderToMinimum
                                                       : QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
    }
    state.counters["pages"] = bar.maximum() / bar.pageStep() + 1;
}
BENCHMARK(BM_PageStep)->Arg(ViewIndividual)->Arg(ViewGraphs2D)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
