// Reading data files: many short lines (blank lines between values, the worst case for the
// per-line work) and a full-length series of values. Run on a Release build; the figure to
// watch is per_line, the time per line.
#include "input/data_reader.h"
#include "report/protocol.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& content) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
    return path;
}

void ReadFile(benchmark::State& state, const QByteArray& content, bool ansi, qint64 lines) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "series.dat", content);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the test file");
        return;
    }
    const marv::SourceFormat format{false, false, true, ansi};
    marv::FixedVariableChooser chooser(QStringLiteral("1"));
    for (auto _ : state) {
        marv::TInputData current, source;
        QStringList info;
        marv::TProtocol report;
        marv::InputContext ctx{current, source, info, report};
        if (!marv::OpenSeriesFile(path, format, chooser, ctx)) {
            state.SkipWithError("the file was not read");
            return;
        }
        benchmark::DoNotOptimize(current.Length());
    }
    // Seconds per line (printed with an SI prefix: 30n is 30 ns).
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(lines),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// state.range(0) lines holding one space, then 100 values.
void BM_ManyBlankLines(benchmark::State& state) {
    const qint64 blank = state.range(0);
    QByteArray content;
    content.reserve(blank * 2 + 1000);
    for (qint64 i = 0; i < blank; ++i)
        content += " \n";
    for (int i = 0; i < 100; ++i)
        content += QByteArray::number(i % 7 + 0.25) + '\n';
    ReadFile(state, content, state.range(1) != 0, blank + 100);
}
BENCHMARK(BM_ManyBlankLines)
    ->Args({1000000, 1})
    ->Args({1000000, 0})
    ->ArgNames({"lines", "ansi"})
    ->Unit(benchmark::kMillisecond);

// The longest series, one value a line, with a Cyrillic title and comment.
void BM_FullSeries(benchmark::State& state) {
    QByteArray content = "%\xD0\xFF\xE4 CO2\n# \xEA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\n";
    for (int i = 0; i < 8125; ++i)
        content += QByteArray::number(315.0 + 0.01 * i + (i % 12) * 0.5, 'f', 2) + '\n';
    ReadFile(state, content, true, 8127);
}
BENCHMARK(BM_FullSeries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
