/*
 * Drives the four analysis stages over one shared stage context and keeps the command flags in a
 * TChainState. Each Run command checks its flag and asks its stage's parameters. It then marks the
 * stage started, clears the report lines from that stage on, computes and shows, and marks the
 * stage done only on success, firing Changed before computing and after. The preset runs reuse the
 * same commands with other dialogs installed for the call.
 */
#include "stages/analysis_chain.h"

#include "shell/core/abort.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include <new>

namespace marv {
namespace {

// Installs other dialogs in the context for a scope.
class DialogsScope {
public:
    // Saves the context's dialogs and installs the given ones; the destructor restores the saved
    // pointer even when a stage throws or a run returns early.
    DialogsScope(TStageContext& context, IStageDialogs& dialogs)
        : context_(context), previous_(context.Dialogs) {
        context_.Dialogs = &dialogs;
    }
    ~DialogsScope() { context_.Dialogs = previous_; }
    DialogsScope(const DialogsScope&) = delete;
    DialogsScope& operator=(const DialogsScope&) = delete;

private:
    TStageContext& context_;
    IStageDialogs* previous_;
};

} // namespace

// results_ is declared before context_, so it is built first and context_ can refer to it; the
// stages are declared after context_ for the same reason.
TAnalysisChain::TAnalysisChain(TInputData& current, TInputData& source, TProtocol& report,
                               TMathem& engine, IResultWindows& windows, IStageDialogs& dialogs)
    : engine_(engine),
      results_(windows), context_{current, source, report, engine, results_, &dialogs},
      rebuild_(context_), constrn_(context_), reconst_(context_), forecast_(context_) {}

void TAnalysisChain::NotifyChanged() {
    if (Changed) Changed();
}

void TAnalysisChain::ClearReportLines(int fromStage) {
    // Stages in chain order, with fromStage an index into them: 2 clears the reconstruction's and
    // the forecast's lines, since a rerun stage leaves the later reports stale.
    TStageAbstract* stages[] = {&rebuild_, &constrn_, &reconst_, &forecast_};
    for (int i = fromStage; i < 4; ++i)
        stages[i]->ReportLines.clear();
}

bool TAnalysisChain::ComputeAndShow(TStageAbstract& stage,
                                    const std::function<void()>& beforeShow) {
    // EAbort (Stop) is swallowed without a message; an EMathem, an allocation failure or any other
    // std::exception shows one. bad_alloc derives from std::exception, so it has to be caught
    // first to get its own text.
    try {
        if (!stage.Compute()) return false;
        if (beforeShow) beforeShow();
        stage.ShowResults();
        return true;
    } catch (const EAbort&) {
    } catch (const EMathem& e) {
        ShowError(e.Message());
    } catch (const std::bad_alloc&) {
        ShowError(LoadText(txt::NotEnoughMemory));
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    return false;
}

bool TAnalysisChain::RunTransformation() {
    if (!state_.CanTransform || !rebuild_.AskParameters()) return false;
    state_.TransformationStarts();
    NotifyChanged(); // the commands a running stage takes back
    ClearReportLines(0);
    const bool done = ComputeAndShow(rebuild_);
    if (done) state_.TransformationDone();
    NotifyChanged();
    return done;
}

bool TAnalysisChain::RunDecomposition() {
    if (!state_.CanDecompose || !constrn_.AskParameters()) return false;
    state_.DecompositionStarts();
    NotifyChanged(); // the commands a running stage takes back
    ClearReportLines(1);
    // All result windows are minimized after a successful decomposition and before its results are
    // shown.
    const bool done = ComputeAndShow(constrn_, [this] { results_.Windows().MinimizeAll(); });
    if (done) state_.DecompositionDone();
    NotifyChanged();
    return done;
}

bool TAnalysisChain::RunReconstruction() {
    if (!state_.CanReconstruct || !reconst_.AskParameters()) return false;
    state_.ReconstructionStarts();
    NotifyChanged(); // the commands a running stage takes back
    ClearReportLines(2);
    const bool done = ComputeAndShow(reconst_);
    if (done) state_.ReconstructionDone();
    NotifyChanged();
    return done;
}

bool TAnalysisChain::RunReconstructionOf(std::vector<int> components) {
    if (!state_.CanReconstruct) return false;
    reconst_.PreselectOnce(std::move(components));
    return RunReconstruction();
}

bool TAnalysisChain::RunForecast() {
    // Unlike the other stages, the forecast changes no command flag, either before or after
    // computing.
    if (!state_.CanForecast || !forecast_.AskParameters()) return false;
    ClearReportLines(3);
    const bool done = ComputeAndShow(forecast_);
    NotifyChanged();
    return done;
}

void TAnalysisChain::PrepareLoad() {
    state_.OpenStarted();
    ClearReportLines(0);
    // Every result from the series position on is discarded and the engine cleared before the file
    // is read.
    results_.DiscardFrom(PosTimeSeries);
    engine_.Clear();
    NotifyChanged();
}

void TAnalysisChain::SeriesLoaded() {
    rebuild_.ShowResults();
    state_.SeriesLoaded();
    NotifyChanged();
}

bool TAnalysisChain::RunPreset(IStageDialogs& preset, bool reconstruct, bool forecast) {
    DialogsScope scope(context_, preset);
    if (!RunDecomposition()) return false;
    if (reconstruct && !RunReconstruction()) return false;
    if (forecast && !RunForecast()) return false;
    return true;
}

bool TAnalysisChain::ContinuePreset(IStageDialogs& preset, bool reconstruct, bool forecast) {
    DialogsScope scope(context_, preset);
    if (reconstruct && !RunReconstruction()) return false;
    if (forecast && !RunForecast()) return false;
    return true;
}

bool TAnalysisChain::CanStepNext() const {
    return NextEnabled(PositionOfActive(), results_.Count(), state_);
}

void TAnalysisChain::StepPrior() {
    if (const int p = PriorPosition(PositionOfActive()); p > 0) {
        results_.ActivateResult(p);
        NotifyChanged();
    }
}

ChainStep TAnalysisChain::StepNext() {
    // With an entry after the active one, Next only activates it (active 1 with count 3 gives
    // Activate 2); only on the last entry does it run the command that extends the chain.
    const TNextStep next = NextStep(PositionOfActive(), results_.Count(), state_);
    switch (next.Step) {
    case ChainStep::Activate:
        results_.ActivateResult(next.Position);
        NotifyChanged();
        break;
    case ChainStep::Decompose:
        RunDecomposition();
        break;
    case ChainStep::Reconstruct:
        RunReconstruction();
        break;
    case ChainStep::Forecast:
        RunForecast();
        break;
    case ChainStep::Open:
    case ChainStep::Nothing:
        break;
    }
    return next.Step;
}

QList<const QStringList*> TAnalysisChain::StageReportLines() const {
    return {&rebuild_.ReportLines, &constrn_.ReportLines, &reconst_.ReportLines,
            &forecast_.ReportLines};
}

} // namespace marv
