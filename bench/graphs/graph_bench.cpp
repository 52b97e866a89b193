// Speed of the graph engine: building the picture of a long line graph, replaying it and
// writing it as SVG.
#include "graphs/model/line_graphic.h"
#include "graphs/model/phase_graphic.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace marv;

namespace {

constexpr int kPoints = 8125; // the longest series the program takes
// One rectangle for the build, replay and SVG runs, so they all work on pictures of the same size.
const QRect kTarget(0, 0, 1000, 700);

// The sum of two sines with periods near 188 and 23 points, so the line turns often across the
// whole width.
std::vector<double> Series() {
    std::vector<double> v(kPoints);
    for (int i = 0; i < kPoints; ++i)
        v[i] = std::sin(i / 30.0) + 0.3 * std::sin(i / 3.7);
    return v;
}

// Data and view both run over 1..kPoints, so the whole series is in sight; the y range of ±1.3 is
// the most the two sines (1 + 0.3) can reach.
TGraphOptions WholeSeriesOptions() {
    TGraphOptions o;
    o.LeftX = o.ViewLeftX = 1;
    o.RightX = o.ViewRightX = kPoints;
    o.LowY = -1.3;
    o.TopY = 1.3;
    return o;
}

void BM_BuildLineGraph8125(benchmark::State& state) {
    const auto values = Series();
    const TSeriesView view = TSeriesView::Of(values);
    TGraphOptions options = WholeSeriesOptions();
    TGraphic1D graph;
    for (auto _ : state) {
        const TPicture& p = graph.BuildPicture(kTarget, options, view);
        // Passing the data to DoNotOptimize keeps each build from being dropped as unused.
        benchmark::DoNotOptimize(p.Data());
    }
}
BENCHMARK(BM_BuildLineGraph8125)->Unit(benchmark::kMillisecond);

// Argument: the marker kind of the curve (1 circle, the default look; 0 lines only).
void BM_ReplayLineGraph8125(benchmark::State& state) {
    const auto values = Series();
    const TSeriesView view = TSeriesView::Of(values);
    TGraphOptions options = WholeSeriesOptions();
    // Only the first curve's marker is set, from the MarkerCircle or MarkerNone registered below.
    options.Func[0].StlPoint = static_cast<std::uint8_t>(state.range(0));
    TGraphic1D graph;
    // Built once outside the loop, so only the replay is timed.
    const TPicture picture = graph.BuildPicture(kTarget, options, view);
    QImage image(kTarget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Each pass clears the image to white, so every replay draws on the same background.
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.Draw(painter, QRectF(kTarget));
        // Ending the painter finishes the drawing before the pixels are read.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReplayLineGraph8125)
    ->Arg(MarkerCircle)
    ->Arg(MarkerNone)
    ->Unit(benchmark::kMillisecond);

// Writing the SVG document of the same picture (argument: the marker kind, as above).
void BM_SvgLineGraph8125(benchmark::State& state) {
    const auto values = Series();
    const TSeriesView view = TSeriesView::Of(values);
    TGraphOptions options = WholeSeriesOptions();
    options.Func[0].StlPoint = static_cast<std::uint8_t>(state.range(0));
    TGraphic1D graph;
    // Built once, so only the writing of the document is timed.
    const TPicture picture = graph.BuildPicture(kTarget, options, view);
    for (auto _ : state) {
        const QByteArray svg = picture.ToSvg();
        benchmark::DoNotOptimize(svg.constData());
        // Overwritten on every pass, so the counter keeps the size of the last document written.
        state.counters["bytes"] = double(svg.size());
    }
}
BENCHMARK(BM_SvgLineGraph8125)->Arg(MarkerCircle)->Arg(MarkerNone)->Unit(benchmark::kMillisecond);

void BM_BuildPhaseGraph8125(benchmark::State& state) {
    const auto values = Series();
    const std::span<const double> all(values);
    // A phase portrait: x is the series without its last point and y the series moved on by one.
    // Both spans are kPoints - 1 = 8124 long, pairing v[i] with v[i+1].
    const TSeriesView view = TSeriesView::Of(all.first(kPoints - 1), all.subspan(1));
    TGraphOptions options;
    options.NumFunc = 2;
    // Both axes get the same ±1.3 bounds, since both coordinates are values of the one series.
    options.ViewLeftX = options.LowY = -1.3;
    options.ViewRightX = options.TopY = 1.3;
    TGraphic2D graph;
    for (auto _ : state) {
        const TPicture& p = graph.BuildPicture(kTarget, options, view);
        benchmark::DoNotOptimize(p.Data());
    }
}
BENCHMARK(BM_BuildPhaseGraph8125)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Unless a platform is already chosen, Qt runs offscreen, so the benchmark needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // text measurement needs it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
