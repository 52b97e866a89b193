// Speed of showing a decomposition in the main window: the five result windows of L = 1,000 on
// a series of 2,000 points made, placed in the frame and drawn, apart from the engine's time.
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/main_window.h"
#include "stages/analysis_chain.h"
#include "stages/preset_stage_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

using namespace marv;

namespace {

// With L = 1000 on 2000 points, K = 2000 - 1000 + 1 = 1001, so min(L, K) = 1000.
constexpr int kPoints = 2000;
constexpr int kLag = 1000;

// Accepts every format question and leaves the format as given, so the file is read without user
// input.
class AcceptFormat : public ISourceFormatDialog {
public:
    bool Ask(const QString&, SourceFormat&) override { return true; }
};

// Writes one value a line with ten significant digits. The cosine of t * 0.77 * t adds an
// irregular term to the trend and sine. Returns an empty path if the file cannot be opened.
QString WriteSeries(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("series.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    for (int t = 0; t < kPoints; ++t)
        file.write(QByteArray::number(0.01 * t + 3 * std::sin(t * 0.5236) + std::cos(t * 0.77 * t),
                                      'g', 10) +
                   '\n');
    return path;
}

void BM_ShowDecomposition(benchmark::State& state) {
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    AcceptFormat format;
    FixedVariableChooser chooser{QStringLiteral("1")};
    TPresetStageDialogs dialogs;
    dialogs.Decomposition = TDecompParams{0, kLag, kLag, 1, true, 6};
    TSession session;
    MainWindowDeps deps;
    deps.files = &files;
    deps.sourceFormat = &format;
    deps.chooser = &chooser;
    deps.stageDialogs = &dialogs;
    TFormMain window(session, deps);
    window.resize(1000, 700);
    window.show();
    QTemporaryDir dir;
    if (!window.OpenPath(WriteSeries(dir))) {
        state.SkipWithError("the series did not load");
        return;
    }
    // Parameters are asked once, before the loop; every pass then recomputes with them.
    TStageConstrn& stage = window.Chain().Constrn();
    stage.AskParameters();
    for (auto _ : state) {
        // The engine's work and the window clean-up run with timing paused, and their pending
        // events are handled before timing resumes.
        state.PauseTiming();
        stage.Compute(); // the engine, and the previous windows dropped
        QApplication::processEvents();
        state.ResumeTiming();
        // The timed part: the windows already open are minimised, then the new results are shown
        // and their events handled.
        window.Chain().Results().Windows().MinimizeAll();
        stage.ShowResults();
        QApplication::processEvents();
    }
    // Read after the last pass, so it counts the windows of the last showing, less one.
    state.counters["windows"] = window.Chain().Results().Count() - 1;
}
// Three iterations only, because every pass runs a full decomposition at L = 1000, even though it
// is not timed.
BENCHMARK(BM_ShowDecomposition)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Unless a platform is already chosen, Qt runs offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The texts are set to English before any window is built.
    SetLanguage(Language::English);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
