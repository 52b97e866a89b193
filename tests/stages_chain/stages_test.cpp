// The four stages driven as the main window drives them: results at their positions, entries
// dropped by later runs, captions and report lines, the forecast's rules and Stop.
#include "chain_fixture.h"

#include "shell/core/text_numbers.h"
#include "stages/component_chooser.h"
#include "stages/stage_reconst.h"

#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <exception>
#include <thread>

namespace marv::test {
namespace {

using ChainTest = ChainFixture;

// One result position after a whole chain: its caption in each language and its window kind.
struct PositionRow {
    int position;
    const char* english;
    const char* russian;
    WindowKind kind;
};

// Position 1 holds the series, 2 to 6 the decomposition, 7 the reconstruction, 8 and 9 the
// forecast stage.
const std::vector<PositionRow> kPositions = {
    {1, "Time series", "Временной ряд", WindowKind::Single},
    {2, "Second moments", "Вторые моменты", WindowKind::TopBottom},
    {3, "EVAL in percents", "Соб.ч. в процентах", WindowKind::Single},
    {4, "Eigenvalues", "Собственные числа", WindowKind::Single},
    {5, "Eigenvectors", "Собственные вектора", WindowKind::Multi},
    {6, "Principal components", "Главные компоненты", WindowKind::Multi},
    {7, "Source&reconstructed series", "Исходный и восстановленный ряд", WindowKind::TopBottom},
    {8, "Forecast of reconstructed series", "Прогноз восстановленного ряда", WindowKind::Single},
    {9, "Pseudo-reconstruction", "Псевдовосстановление", WindowKind::Single},
};

TEST_F(ChainTest, TheWholeChainFillsTheNinePositionsInBothLanguages) {
    for (Language language : {Language::English, Language::Russian}) {
        SetLanguage(language);
        // The chain is run anew in each language, so every caption is rebuilt in that language.
        RunWholeChain();
        const TResultList& list = chain->Results();
        for (const PositionRow& row : kPositions) {
            const TResultEntry& e = list.At(row.position);
            EXPECT_EQ(e.Caption, language == Language::English ? QString(row.english)
                                                               : QString::fromUtf8(row.russian))
                << row.position;
            EXPECT_EQ(e.Kind, row.kind) << row.position;
            // Only the series window at position 1 opens maximised.
            EXPECT_EQ(e.InitialState, row.position == 1 ? WindowMaximized : WindowMinimized);
            // A second set is filled only for top-bottom windows.
            EXPECT_EQ(e.SecondSet.IsEmpty(), row.kind != WindowKind::TopBottom) << row.position;
        }
        // One window per entry, the forecast's in front.
        EXPECT_EQ(windows.Windows.size(), 9u);
        // Position 8 is active although position 9 was added after it.
        EXPECT_EQ(list.PositionOfActive(), 8);
    }
}

TEST_F(ChainTest, DecompositionShowsItsFiveWindowsWithTheFirstInFront) {
    Load(WavySeries(100));
    dialogs.Decomposition = TDecompParams{0, 20, 20, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    // The series window plus the five windows the decomposition opened.
    ASSERT_EQ(windows.Windows.size(), 6u);
    // In the fake, state 1 is minimised and 2 maximised, so only the activated position 2 shows
    // state 2.
    EXPECT_EQ(chain->PositionOfActive(), 2);
    const int states[] = {1, 2, 1, 1, 1, 1}; // the series window was minimised with the rest
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(windows.Windows[static_cast<size_t>(i)].State, states[i]) << i + 1;
    EXPECT_EQ(report.DecompCaption, "DECOMP. - M = 20,Cent.(yes),Norm.(yes);");

    const TResultList& list = chain->Results();
    const TSeriesSet& moments = list.At(2).FirstSet;
    EXPECT_EQ(moments.Item(0).Legend, "Average");
    // The file name is padded with three spaces, so later stage captions are appended straight
    // after it, as in "test.dat   Transf. - ...".
    EXPECT_EQ(moments.Item(1).TopCaption, "test.dat   ");
    EXPECT_EQ(moments.Item(1).BottomCaption, report.DecompCaption);
    EXPECT_EQ(list.At(2).SecondSet.Title, "Correlation function");
    // Eigenvectors: one small graph each (all M of them), captioned with their shares.
    const TSeriesSet& vectors = list.At(5).FirstSet;
    ASSERT_EQ(vectors.Count(), 20);
    // EigPercents is zero-based while captions count from 1: index 2 is shown as "3 (...)".
    const double share = (*engine.Decomposition()->EigPercents)[2];
    EXPECT_EQ(vectors.Item(2).TopCaption, QString::asprintf("3 (%.3f%%)", share));
    EXPECT_EQ(vectors.CaptionPrefix, "EVEC# -");
    // The minimum and maximum over every eigenvector's values give the common scale of all the
    // small graphs.
    double lo = 1e30, hi = -1e30;
    for (const auto& v : engine.Decomposition()->EigVectors)
        for (double x : *v) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    EXPECT_EQ(vectors.Minimum, lo);
    EXPECT_EQ(vectors.Maximum, hi);
    // The multigraphics windows keep the stage's two caption lines.
    const TContainerSettings& s = list.At(6).Settings;
    EXPECT_EQ(s.MultiInd.TopLeg, "test.dat   ");
    EXPECT_EQ(s.MultiPair.LowLeg, report.DecompCaption);
    EXPECT_EQ(s.MultiInd.Title, "Principal components");
    EXPECT_EQ(s.Graph1D.CommonLow, list.At(6).FirstSet.Minimum);
    // Every decomposition dialog shows the largest number of components again.
    EXPECT_EQ(dialogs.LastDecompShown->Components, 20);
}

// The fast method: the first P components only, the report line naming it, and shares of the
// whole trace in the reconstruction's offer (as the exact method gives them).
TEST_F(ChainTest, FastDecompositionKeepsTheSharesOfTheWholeTrace) {
    Load(WavySeries(100));
    dialogs.Decomposition = TDecompParams{0, 20, 20, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    // Copied before the fast run replaces the decomposition, for comparison below.
    const std::vector<double> exactShares = *engine.Decomposition()->EigPercents;
    // The exact method adds no "Method :" line to the report.
    EXPECT_FALSE(report.Lines().join('\n').contains("Method :"));

    // The trailing true asks for the fast method, computing only 5 components.
    dialogs.Decomposition = TDecompParams{0, 20, 5, 1, true, 6, true};
    ASSERT_TRUE(chain->RunDecomposition());
    const auto d = engine.Decomposition();
    ASSERT_TRUE(d->Fast);
    ASSERT_EQ(d->EigValues->size(), 5u);
    EXPECT_EQ(chain->Results().At(5).FirstSet.Count(), 5);
    const QString lines = report.Lines().join('\n');
    EXPECT_TRUE(lines.contains("  Method : fast, the first 5 components.")) << lines.toStdString();
    // The next show proposes the largest number for the method: L - 2 for fast.
    EXPECT_EQ(PrepareDecompParams(*dialogs.Decomposition, 100).Components, 18);

    const TComponentOffer offer = ComponentOfferOf(engine);
    // The fast offer carries only the five computed eigenvalues.
    ASSERT_EQ(offer.EigValues.size(), 5u);
    dialogs.Reconstruction = FlagsOf(5, {1, 2, 3}, true);
    ASSERT_TRUE(chain->RunReconstruction());
    const TComponentChooser chooser(offer);
    // Row 0 of Available is the mean (centring 1 offers it), so component p is row p; its share
    // matches the exact run within 1e-7.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_NEAR((*d->EigPercents)[p - 1], exactShares[p - 1], 1e-7);
        EXPECT_EQ(chooser.Available()[p].Text, ComponentLineText(p, exactShares[p - 1]));
    }
}

TEST_F(ChainTest, CovarianceLegendFollowsNormalisationAndCentring) {
    struct Case {
        int centering;
        bool normalize;
        const char* legend;
    };
    // Correlation when normalised with centring 0 or 1; covariation with centring 2 or without
    // normalisation.
    for (const Case& c : std::vector<Case>{{1, true, "Correlation function"},
                                           {0, true, "Correlation function"},
                                           {2, true, "Covariation function"},
                                           {1, false, "Covariation function"}}) {
        // Each case loads the series again, so the earlier decomposition's entries are dropped
        // first.
        Load(WavySeries(60));
        dialogs.Decomposition = TDecompParams{0, 10, 10, c.centering, c.normalize, 6};
        ASSERT_TRUE(chain->RunDecomposition());
        EXPECT_EQ(chain->Results().At(2).SecondSet.Title, c.legend) << c.centering;
    }
}

TEST_F(ChainTest, DecompositionTwiceReplacesPositionsTwoToSix) {
    Load(WavySeries(100));
    dialogs.Decomposition = TDecompParams{0, 20, 20, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    dialogs.Reconstruction = FlagsOf(20, {1, 2});
    ASSERT_TRUE(chain->RunReconstruction());
    const TWindowHandle series = chain->Results().At(1).Window;
    const int opened = windows.Opened;
    // Only the lag changes, from 20 to 30.
    dialogs.Decomposition->Lag = 30;
    ASSERT_TRUE(chain->RunDecomposition());
    // Position 7 of the reconstruction is dropped and positions 2 to 6 are replaced, leaving 6
    // entries.
    EXPECT_EQ(chain->Results().Count(), 6);
    EXPECT_EQ(chain->Results().At(1).Window, series);
    // The series window keeps its handle and is not reopened: only the five decomposition windows
    // are new.
    EXPECT_EQ(windows.Opened, opened + 5);
    EXPECT_EQ(windows.Windows.size(), 6u);
    EXPECT_FALSE(chain->State().CanForecast);
    // Thirty eigenvectors follow the new lag of 30.
    EXPECT_EQ(chain->Results().At(5).FirstSet.Count(), 30);
}

TEST_F(ChainTest, TransformationAfterAReconstructionLeavesOnlyTheNewSeries) {
    RunWholeChain();
    // Per the caption below, a cut from 11 to 100 with step 1 and a linear map with A = 2 and B =
    // 1.
    dialogs.Transformation = TTransformRequest{TTransformRequest::Transform, 11, 100, 1, 2, 1};
    ASSERT_TRUE(chain->RunTransformation());
    EXPECT_EQ(EntryCaptions(), QStringList{"Time series"});
    EXPECT_EQ(windows.Captions(), QStringList{"Time series"});
    EXPECT_EQ(chain->State(), (TChainState{true, true, false, false}));
    // A cut from 11 to 100 keeps 100 - 11 + 1 = 90 points.
    EXPECT_EQ(chain->Results().At(1).FirstSet.Item(0).Count(), 90);
    EXPECT_EQ(report.TransformCaption, "Transf. - Cut : (11,100,1),Lin. : (2,1).");
    EXPECT_EQ(chain->Results().At(1).FirstSet.Item(0).TopCaption,
              "test.dat   Transf. - Cut : (11,100,1),Lin. : (2,1).");
    EXPECT_EQ(chain->Results().At(1).InitialState, WindowMaximized);
    // The reconstruction's and the forecast's lines left the state information.
    for (const QStringList* lines : chain->StageReportLines().mid(1))
        EXPECT_TRUE(lines->isEmpty());
}

TEST_F(ChainTest, CancelledDialogsChangeNothing) {
    RunWholeChain();
    const QStringList lines = report.Lines();
    const TChainState state = chain->State();
    // Resetting each dialog's answer makes it act as cancelled.
    dialogs.Transformation.reset();
    dialogs.Decomposition.reset();
    dialogs.Reconstruction.reset();
    dialogs.Forecast.reset();
    EXPECT_FALSE(chain->RunTransformation());
    EXPECT_FALSE(chain->RunDecomposition());
    EXPECT_FALSE(chain->RunReconstruction());
    EXPECT_FALSE(chain->RunForecast());
    EXPECT_EQ(chain->Results().Count(), 9);
    EXPECT_EQ(chain->State(), state);
    EXPECT_EQ(report.Lines(), lines);
}

TEST_F(ChainTest, TransformationReportAndStateInformation) {
    Load(WavySeries(100));
    EXPECT_EQ(chain->Results().At(1).FirstSet.Item(0).TopCaption, "test.dat   ");
    // A neutral transformation of an untransformed series: both parameter lines in the report,
    // the series still the source.
    dialogs.Transformation = TTransformRequest{TTransformRequest::Transform, 1, 100, 1, 1, 0};
    const int before = static_cast<int>(report.Lines().size());
    ASSERT_TRUE(chain->RunTransformation());
    const QStringList added = report.Lines().mid(before);
    ASSERT_EQ(added.size(), 8);
    EXPECT_EQ(added[3], "   Cut : from 1 to 100 with step 1 .");
    EXPECT_EQ(added[4], "   Linear : (A*X+B),  A = 1, B = 0.");
    EXPECT_TRUE(added[7].startsWith("     Length: 100 points;  Minimum : "))
        << added[7].toStdString();
    EXPECT_EQ(chain->Rebuild().ReportLines,
              (QStringList{"", "Current series is the source series (without transformations)."}));
    // A neutral transformation is not counted: no caption, and the series stays untransformed.
    EXPECT_TRUE(report.TransformCaption.isEmpty());
    EXPECT_FALSE(current.Transformed);

    // Two cuts: the composite in the state information.
    dialogs.Transformation = TTransformRequest{TTransformRequest::Transform, 11, 100, 1, 1, 0};
    ASSERT_TRUE(chain->RunTransformation());
    dialogs.Transformation = TTransformRequest{TTransformRequest::Transform, 2, 45, 2, 1, 0};
    ASSERT_TRUE(chain->RunTransformation());
    const QStringList& info = chain->Rebuild().ReportLines;
    ASSERT_EQ(info.size(), 7);
    EXPECT_EQ(info[3], "Cut : from 12 to 55 with step 2 .");
    EXPECT_TRUE(info[6].startsWith("  Length: 22 points;"));
    EXPECT_EQ(report.TransformCaption, "Transf. - Cut : (12,55,2).");
    // The series is the loaded one at 12, 14, ..., 54.
    const std::vector<double> x = WavySeries(100);
    // Loaded point 12 is x[11] and point 54 is x[53].
    EXPECT_EQ(current.Values(1), x[11]);
    EXPECT_EQ(current.Values(22), x[53]);

    // Back to the source.
    dialogs.Transformation = TTransformRequest{TTransformRequest::ReturnToSource};
    ASSERT_TRUE(chain->RunTransformation());
    // Three more lines follow the return line.
    EXPECT_EQ(report.Lines()[report.Lines().size() - 4], "   Return to the source series is made.");
    EXPECT_EQ(current.Length(), 100);
    EXPECT_TRUE(report.TransformCaption.isEmpty());
    EXPECT_TRUE(chain->Rebuild().Composite().IsNeutral());
    // The dialog was last shown with the 22-point series, before the return.
    EXPECT_EQ(dialogs.LastSeriesLength, 22);
}

TEST_F(ChainTest, ComponentRangesInCaptionsAndReport) {
    struct Case {
        std::vector<int> components;
        bool mean;
        const char* caption;
        const char* components_line;
    };
    // Runs of three or more consecutive components become "a-b", while a pair such as 2,3 stays
    // listed; the mean adds "average" in front.
    const std::vector<Case> cases = {
        {{1, 2, 4}, false, "RECONSTR. - PC.:(1,2,4).", "  Components : 1,2,4."},
        {{2, 3}, false, "RECONSTR. - PC.:(2,3).", "  Components : 2,3."},
        {{2, 3, 4}, false, "RECONSTR. - PC.:(2-4).", "  Components : 2-4."},
        {{1, 2, 3, 5, 7, 8},
         true,
         "RECONSTR. - average,PC.:(1-3,5,7,8).",
         "  Components : 1-3,5,7,8."},
        {{}, true, "RECONSTR. - average.", "  Components : no."},
    };
    Load(WavySeries(100));
    dialogs.Decomposition = TDecompParams{0, 10, 10, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    for (const Case& c : cases) {
        dialogs.Reconstruction = FlagsOf(10, c.components, c.mean);
        ASSERT_TRUE(chain->RunReconstruction());
        EXPECT_EQ(report.ReconstCaption, c.caption);
        EXPECT_EQ(chain->Reconst().ReportLines.back(), c.components_line);
        // The fourth report line always states the mean choice.
        EXPECT_EQ(chain->Reconst().ReportLines[3], c.mean ? "  Average : yes." : "  Average : no.");
        const TResultEntry& e = chain->Results().At(7);
        // The bottom caption joins the decomposition and reconstruction captions with three
        // spaces.
        EXPECT_EQ(e.FirstSet.Item(1).BottomCaption,
                  report.DecompCaption + "   " + QString(c.caption));
        // Each reconstruction replaces position 7, so the count stays 7.
        EXPECT_EQ(chain->Results().Count(), 7);
    }
}

TEST_F(ChainTest, MeanIsOfferedOnlyAfterACentredDecomposition) {
    for (int centering : {0, 1, 2}) {
        Load(WavySeries(50));
        dialogs.Decomposition = TDecompParams{0, 8, 5, centering, false, 6};
        ASSERT_TRUE(chain->RunDecomposition());
        dialogs.Reconstruction.reset();
        // The cancelled dialog still records what it was offered; the result is not checked.
        chain->RunReconstruction();
        ASSERT_TRUE(dialogs.LastOffer);
        EXPECT_EQ(dialogs.LastOffer->OfferMean, centering != 0) << centering;
        EXPECT_EQ(dialogs.LastOffer->Components, 5);
        // Five components were computed, but all eight eigenvalues of lag 8 are offered for the
        // shares.
        EXPECT_EQ(dialogs.LastOffer->EigValues.size(), 8u); // all M, for the shares
    }
}

TEST_F(ChainTest, ReconstructionFromEverythingGivesTheSeriesBack) {
    Load(WavySeries(40));
    dialogs.Decomposition = TDecompParams{0, 10, 10, 1, true, 9};
    ASSERT_TRUE(chain->RunDecomposition());
    // Eleven flags choose the mean and all ten components, so the reconstruction equals the series
    // to 1e-8 and the residuals are zero.
    dialogs.Reconstruction = TSelectionFlags(11, 1);
    ASSERT_TRUE(chain->RunReconstruction());
    const TResultEntry& e = chain->Results().At(7);
    const std::vector<double> x = WavySeries(40);
    ASSERT_EQ(e.FirstSet.Item(1).Count(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_NEAR(e.FirstSet.Item(1).Span()[i], x[i], 1e-8) << i;
        EXPECT_NEAR(e.SecondSet.Item(0).Span()[i], 0.0, 1e-8) << i;
    }
    // The series item keeps the stored bounds of the current series.
    EXPECT_EQ(e.FirstSet.Item(0).Minimum, current.MinValue);
    EXPECT_EQ(e.FirstSet.Title, "Source&reconstructed series");
    EXPECT_EQ(e.SecondSet.Title, "Series of residuals");
    // The reconstruction window is in front, so the fake shows it maximised.
    EXPECT_EQ(windows.Find(e.Window)->State, 2);
}

TEST_F(ChainTest, ForecastIsOfferedOnceAReconstructionHasFinished) {
    Load(WavySeries(100));
    dialogs.Forecast = TForecastParams{4, 0};
    // Refused before any decomposition or reconstruction.
    EXPECT_FALSE(chain->RunForecast());
    dialogs.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    EXPECT_FALSE(chain->State().CanForecast);
    dialogs.Reconstruction = FlagsOf(12, {1, 2, 3});
    ASSERT_TRUE(chain->RunReconstruction());
    EXPECT_TRUE(chain->State().CanForecast);
    // Next from the reconstruction window runs the forecast.
    ASSERT_EQ(chain->PositionOfActive(), 7);
    EXPECT_TRUE(chain->CanStepNext());
    EXPECT_EQ(chain->StepNext(), ChainStep::Forecast);
    ASSERT_EQ(chain->Results().Count(), 9);
    EXPECT_EQ(report.ForecastCaption, "FORECAST - #pnts.:4,method:1");
    const TResultEntry& f = chain->Results().At(8);
    // The 100 loaded points plus 4 forecast points.
    EXPECT_EQ(f.FirstSet.Item(0).Count(), 104);
    EXPECT_EQ(f.FirstSet.Item(1).BottomCaption, report.DecompCaption + "   " +
                                                    report.ReconstCaption + "   " +
                                                    report.ForecastCaption);
    EXPECT_EQ(chain->Forecast().ReportLines,
              (QStringList{"", "Forecast of reconstructed series is made.",
                           "Forecast parameters :", "Number of points : 4", "Method: 1"}));
    // The whole loaded series is the current one: no quality message.
    EXPECT_TRUE(messages.shown.isEmpty());
    // Stepping on and back.
    EXPECT_EQ(chain->StepNext(), ChainStep::Activate);
    // The step activates position 9, the last one, so no further Next is offered.
    EXPECT_EQ(chain->PositionOfActive(), 9);
    EXPECT_FALSE(chain->CanStepNext());
    chain->StepPrior();
    EXPECT_EQ(chain->PositionOfActive(), 8);
    // A decomposition takes the offer back.
    ASSERT_TRUE(chain->RunDecomposition());
    EXPECT_FALSE(chain->State().CanForecast);
}

TEST_F(ChainTest, ForecastOfACutSeriesReportsItsQuality) {
    Load(WavySeries(100));
    dialogs.Transformation = TTransformRequest{TTransformRequest::Transform, 1, 80, 1, 1, 0};
    ASSERT_TRUE(chain->RunTransformation());
    dialogs.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
    ASSERT_TRUE(chain->RunDecomposition());
    dialogs.Reconstruction = FlagsOf(12, {1, 2, 3, 4, 5});
    ASSERT_TRUE(chain->RunReconstruction());
    dialogs.Forecast = TForecastParams{30, 0};
    // The cut keeps 80 of 100 loaded points; 30 forecast points reach past them.
    ASSERT_TRUE(chain->RunForecast());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Forecast's quality:"));
    EXPECT_EQ(messages.shown[0].kind, MsgPlain);
    // The quality compares the 20 loaded points beyond the cut.
    const auto f = engine.Forecast()->ForecastSeries;
    const std::vector<double> x = WavySeries(100);
    double sq = 0, mx = 0;
    // Forecast index t lines up with loaded index t because the cut starts at point 1; Av2 is the
    // root mean square and Max the largest error over the 20 points 80 to 99.
    for (int t = 80; t < 100; ++t) {
        const double e = std::fabs((*f)[static_cast<size_t>(t)] - x[static_cast<size_t>(t)]);
        sq += e * e;
        mx = std::max(mx, e);
    }
    EXPECT_EQ(
        messages.shown[0].text,
        QString::asprintf("Forecast's quality: \r Av2 = %.3f, Max = %.3f", std::sqrt(sq / 20), mx));
    // The continuation (the loaded series from the cut on) is the second curve of position 8.
    EXPECT_EQ(chain->Results().At(8).FirstSet.Item(1).Count(), 100);
}

// Runs jobs on a worker thread while this thread handles events, as the progress window does.
class ThreadedProgressRunner : public IProgressRunner {
public:
    // Installed for this object's lifetime; the destructor restores whichever runner was set
    // before.
    ThreadedProgressRunner() { previous_ = SetProgressRunner(this); }
    ~ThreadedProgressRunner() override { SetProgressRunner(previous_); }
    void Run(const QString&, const std::function<void(IProgress&)>& job) override {
        std::exception_ptr error;
        // Written by the worker and polled here, hence atomic.
        std::atomic<bool> done = false;
        InlineProgress progress;
        std::thread worker([&] {
            try {
                job(progress);
            } catch (...) {
                error = std::current_exception();
            }
            done = true;
        });
        // Handles events at most 5 ms at a time, so anything the job posts to this thread is
        // delivered while it runs.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        worker.join();
        // An exception from the job is captured on the worker and rethrown here, on the caller's
        // thread, after the join.
        if (error) std::rethrow_exception(error);
    }

private:
    IProgressRunner* previous_ = nullptr;
};

std::vector<double> Co2() {
    // The file is found through the MARV_SOURCE_DIR environment variable; a failed open is only an
    // EXPECT, leaving an empty series.
    QFile f(QString::fromLocal8Bit(qgetenv("MARV_SOURCE_DIR")) + "/examples/co2.dat");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<double> x;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty() && line[0] != '%' && line[0] != '#')
            x.push_back(line.trimmed().toDouble());
    return x;
}

// Method 2 on a full basis warns that the forecast will be bad; with double centring it then
// fails. Computed on a worker thread, the warning still reaches the message box first.
TEST_F(ChainTest, ForecastWarningComesBeforeTheFailure) {
    ThreadedProgressRunner runner;
    const std::vector<double> x = Co2();
    bool seen = false;
    // Tries lags 5 to 24 until one gives the warning followed by the failure; centring 2 with
    // every component and the mean chosen (lag + 1 flags).
    for (int lag = 5; lag <= 24 && !seen; ++lag) {
        Load(x);
        dialogs.Decomposition = TDecompParams{0, lag, lag, 2, false, 6};
        ASSERT_TRUE(chain->RunDecomposition());
        dialogs.Reconstruction = TSelectionFlags(static_cast<size_t>(lag) + 1, 1);
        ASSERT_TRUE(chain->RunReconstruction());
        messages.shown.clear();
        // One point with method index 1; index 0 is reported as "method:1", so this is method 2.
        dialogs.Forecast = TForecastParams{1, 1};
        EXPECT_FALSE(chain->RunForecast());
        // This lag fails without the warning; try the next.
        if (messages.shown.size() == 1 && messages.shown[0].text == LoadText(txt::CantForecast))
            continue; // |y|^2 came out exactly 1
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_EQ(messages.shown[0].text, LoadText(txt::ForecastWillBeBad));
        EXPECT_EQ(messages.shown[0].kind, MsgWarning);
        EXPECT_EQ(messages.shown[1].text, LoadText(txt::NoForecast));
        EXPECT_EQ(messages.shown[1].kind, MsgError);
        seen = true;
    }
    ASSERT_TRUE(seen);
    // Nothing of the forecast is shown; the offer stays for other parameters.
    EXPECT_EQ(chain->Results().Count(), 7);
    EXPECT_TRUE(chain->Forecast().ReportLines.isEmpty());
    // The forecast stays offered, so it can be retried.
    EXPECT_TRUE(chain->State().CanForecast);
}

TEST_F(ChainTest, ForecastFailuresLeaveTheReconstruction) {
    struct Case {
        int method;
        bool mean;
        std::vector<int> components;
        int text;
    };
    // Only the mean chosen: method 1 has no system to solve.
    for (const Case& c : std::vector<Case>{{0, true, {}, txt::CantForecast}}) {
        RunWholeChain();
        dialogs.Reconstruction = FlagsOf(12, c.components, c.mean);
        ASSERT_TRUE(chain->RunReconstruction());
        messages.shown.clear();
        dialogs.Forecast = TForecastParams{3, c.method};
        EXPECT_FALSE(chain->RunForecast());
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, LoadText(c.text));
        // The failure adds nothing after the reconstruction's position 7.
        EXPECT_EQ(chain->Results().Count(), 7);
    }
}

// Stop at the first step of each computation: nothing new is shown or kept, the entries the
// stage dropped at its start are gone, and no message is shown.
TEST_F(ChainTest, StopDuringEachComputation) {
    struct Case {
        const char* stage;
        int stopAt;
        int countAfter;
        TChainState stateAfter;
    };
    // A stopped decomposition leaves only the series; a stopped reconstruction leaves the six
    // decomposition entries; a stopped forecast, early or late, leaves seven with the forecast
    // still offered.
    const std::vector<Case> cases = {
        {"decomposition", 1, 1, {true, true, false, false}},
        {"reconstruction", 1, 6, {true, true, true, false}},
        {"forecast before it starts", 1, 7, {true, true, true, true}},
        {"forecast once it is done", 2, 7, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        RunWholeChain();
        const QStringList lines = report.Lines();
        const QString stage = c.stage;
        {
            ScriptedProgressRunner stop(c.stopAt);
            if (stage == "decomposition")
                EXPECT_FALSE(chain->RunDecomposition());
            else if (stage == "reconstruction")
                EXPECT_FALSE(chain->RunReconstruction());
            else
                EXPECT_FALSE(chain->RunForecast());
        }
        EXPECT_EQ(chain->Results().Count(), c.countAfter) << c.stage;
        EXPECT_EQ(static_cast<int>(windows.Windows.size()), c.countAfter) << c.stage;
        EXPECT_EQ(chain->State(), c.stateAfter) << c.stage;
        EXPECT_EQ(report.Lines(), lines) << c.stage;
        EXPECT_TRUE(messages.shown.isEmpty()) << c.stage;
        const QList<const QStringList*> info = chain->StageReportLines();
        // Indices 1 to 3 of the stage information belong to decomposition, reconstruction and
        // forecast; the stopped stage and every later one must be empty.
        const int first = stage == "decomposition" ? 1 : stage == "reconstruction" ? 2 : 3;
        for (int i = first; i < 4; ++i)
            EXPECT_TRUE(info[i]->isEmpty()) << c.stage << " " << i;
        if (stage == "decomposition") {
            EXPECT_FALSE(engine.HasDecomposition());
        } else if (stage == "reconstruction") {
            EXPECT_FALSE(engine.HasReconstruction());
        }
    }
}

TEST_F(ChainTest, NextFromTheSeriesRunsTheDecompositionAndFromSixTheReconstruction) {
    // With nothing loaded, Next asks the caller to open a file.
    EXPECT_EQ(chain->StepNext(), ChainStep::Open); // nothing open: the caller opens a file
    Load(WavySeries(100));
    dialogs.Decomposition = TDecompParams{0, 12, 12, 1, true, 6};
    dialogs.Reconstruction = FlagsOf(12, {1});
    ASSERT_EQ(chain->PositionOfActive(), 1);
    // Position 1 has nothing before it.
    EXPECT_FALSE(chain->CanStepPrior());
    EXPECT_EQ(chain->StepNext(), ChainStep::Decompose);
    // The decomposition adds positions 2 to 6 and activates position 2.
    ASSERT_EQ(chain->Results().Count(), 6);
    for (int p = 2; p < 6; ++p) {
        ASSERT_EQ(chain->PositionOfActive(), p);
        EXPECT_EQ(chain->StepNext(), ChainStep::Activate);
    }
    // A window the user "closed" is only minimised; stepping to it restores it.
    windows.Minimize(chain->Results().At(6).Window);
    chain->StepPrior();
    chain->StepNext();
    EXPECT_EQ(windows.Find(chain->Results().At(6).Window)->State, 2);
    // Next from position 6 runs the reconstruction, which lands on position 7.
    EXPECT_EQ(chain->StepNext(), ChainStep::Reconstruct);
    EXPECT_EQ(chain->PositionOfActive(), 7);
    EXPECT_TRUE(chain->CanStepNext()); // on to the forecast
}

} // namespace
} // namespace marv::test
