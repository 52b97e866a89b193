// Speed of the data view and the data files for the principal components of a long series
// (up to 1,000 components of 8,000 points): opening the view should not depend on the size of
// the table, since only the cells on screen are written out; the files grow with it.
#include "stages/series_set.h"
#include "windows/data/form_view_data.h"
#include "windows/model/data_file.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace marv;

namespace {

std::vector<TSeriesSet> Components(int series, int points) {
    TSeriesSet set;
    for (int k = 1; k <= series; ++k) {
        std::vector<double> v(static_cast<std::size_t>(points));
        for (int i = 0; i < points; ++i)
            v[static_cast<std::size_t>(i)] = std::sin(i * k * 0.0137) * 1234.5678 / k;
        set.Add(MakeSeriesItem(ShareValues(std::move(v))));
    }
    set.Title = QStringLiteral("Principal components");
    set.CaptionPrefix = QStringLiteral("PC#-");
    return {set};
}

// The view filled and painted once.
void BM_OpenDataView(benchmark::State& state) {
    const std::vector<TSeriesSet> sets = Components(static_cast<int>(state.range(0)), 8000);
    TFormViewData view;
    view.resize(800, 600);
    view.show();
    for (auto _ : state) {
        view.SetSets(sets);
        view.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenDataView)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DataFile(benchmark::State& state) {
    const std::vector<TSeriesSet> sets = Components(static_cast<int>(state.range(0)), 8000);
    const TDataTable table = SetsTable(sets);
    TDataFileFormat format;
    format.Layout = static_cast<DataLayout>(state.range(1));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += DataFileBytes(table, format).size();
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_DataFile)
    ->Args({10, int(DataLayout::ValuesItself)})
    ->Args({10, int(DataLayout::Csv)})
    ->Args({100, int(DataLayout::ValuesItself)})
    ->Args({100, int(DataLayout::Csv)})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
