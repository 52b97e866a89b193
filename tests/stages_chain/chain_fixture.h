#pragma once
// A chain of stages over a series in memory, with result windows in memory, dialogs answered
// from values and messages recorded.
#include "fake_result_windows.h"
#include "input/series_store.h"
#include "report/protocol.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "stages/analysis_chain.h"
#include "stages/engine/mathem.h"
#include "stages/preset_stage_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace marv::test {

// A series with a trend, two periods and a little irregular part.
inline std::vector<double> WavySeries(int n) {
    std::vector<double> x(static_cast<size_t>(n));
    for (int t = 0; t < n; ++t)
        x[static_cast<size_t>(t)] = 0.05 * t + 3.0 * std::sin(2 * M_PI * t / 12.0) +
                                    std::cos(2 * M_PI * t / 5.0) + 0.3 * std::sin(0.77 * t * t);
    return x;
}

// The flags of the listed components out of p (the mean first).
inline TSelectionFlags FlagsOf(int p, std::vector<int> components, bool mean = false) {
    TSelectionFlags f(static_cast<size_t>(p) + 1, 0);
    f[0] = mean ? 1 : 0;
    for (int c : components)
        f[static_cast<size_t>(c)] = 1;
    return f;
}

class ChainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        chain = std::make_unique<TAnalysisChain>(current, source, report, engine, windows, dialogs);
    }
    void TearDown() override { chain.reset(); }

    // Loads values as the Open command does.
    void Load(const std::vector<double>& values, const QString& caption = "test.dat") {
        chain->PrepareLoad();
        current.Clear();
        current.Values = TValueVector(values);
        current.Continuation = current.Values;
        current.MinValue = VectorMinimum(current.Values);
        current.MaxValue = VectorMaximum(current.Values);
        current.Title = caption;
        source.Assign(current);
        report.SourceCaption = caption;
        chain->SeriesLoaded();
    }

    // The whole chain with default parameters: lag 12, components 1-3, forecast of 6 points.
    void RunWholeChain() {
        Load(WavySeries(100));
        dialogs.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
        ASSERT_TRUE(chain->RunDecomposition());
        dialogs.Reconstruction = FlagsOf(12, {1, 2, 3}, true);
        ASSERT_TRUE(chain->RunReconstruction());
        dialogs.Forecast = TForecastParams{6, 0};
        ASSERT_TRUE(chain->RunForecast());
        ASSERT_EQ(chain->Results().Count(), 9);
    }

    QStringList EntryCaptions() const {
        QStringList c;
        for (int p = 1; p <= chain->Results().Count(); ++p)
            c << chain->Results().At(p).Caption;
        return c;
    }

    TInputData current, source;
    TProtocol report;
    TMathem engine;
    FakeResultWindows windows;
    TPresetStageDialogs dialogs;
    ScriptedMessages messages;
    std::unique_ptr<TAnalysisChain> chain;
};

} // namespace marv::test
