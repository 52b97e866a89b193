#pragma once
// The analysis chain as the main window drives it: the four stages, the result list and the
// command states. The main window only calls the commands and reads the states; every modal
// interaction goes through the dialogs, the message box and the progress runner.
#include "stages/chain_state.h"
#include "stages/result_list.h"
#include "stages/stage_abstract.h"
#include "stages/stage_constrn.h"
#include "stages/stage_forecast.h"
#include "stages/stage_rebuild.h"
#include "stages/stage_reconst.h"

#include <QList>
#include <functional>

namespace marv {

class TAnalysisChain {
public:
    TAnalysisChain(TInputData& current, TInputData& source, TProtocol& report, TMathem& engine,
                   IResultWindows& windows, IStageDialogs& dialogs);

    // The stage commands: dialog, compute, results. False when the command is not offered, the
    // dialog was cancelled or the computation failed or was stopped; a failure's message has
    // been shown then (none for Stop).
    bool RunTransformation();
    bool RunDecomposition();
    bool RunReconstruction();
    // The reconstruction with its dialog starting from the given components (the grouping
    // window's choice).
    bool RunReconstructionOf(std::vector<int> components);
    bool RunForecast();

    // The stage side of Open: before the file is read (drops every result), and after a
    // successful load (shows the series as position 1).
    void PrepareLoad();
    void SeriesLoaded();

    // Runs the chain with the values of the preset dialogs (as if each dialog had been
    // confirmed with them): the decomposition, then the reconstruction and the forecast when
    // the preset has values for them. Stops at the first stage that does not finish.
    bool RunPreset(IStageDialogs& preset, bool reconstruct, bool forecast);
    // The same after a decomposition already run: the reconstruction and the forecast.
    bool ContinuePreset(IStageDialogs& preset, bool reconstruct, bool forecast);

    // Navigation from the active result window.
    int PositionOfActive() const { return results_.PositionOfActive(); }
    bool CanStepPrior() const { return PriorEnabled(PositionOfActive()); }
    bool CanStepNext() const;
    void StepPrior();
    // Activates the following result or runs the command that extends the chain; returns
    // what it did. Open is left to the caller (it returns ChainStep::Open).
    ChainStep StepNext();

    const TChainState& State() const { return state_; }
    const TMathem& Engine() const { return engine_; }
    TProtocol& Report() { return context_.Report; }
    TResultList& Results() { return results_; }
    const TResultList& Results() const { return results_; }
    TStageRebuild& Rebuild() { return rebuild_; }
    TStageConstrn& Constrn() { return constrn_; }
    TStageReconst& Reconst() { return reconst_; }
    TStageForecast& Forecast() { return forecast_; }

    // The stages' report lines in chain order, for the state information.
    QList<const QStringList*> StageReportLines() const;

    // Called whenever the results or the states may have changed: when a stage starts
    // computing and when a command ends.
    std::function<void()> Changed;

private:
    // Compute and show; a failure's message is shown and false returned.
    bool ComputeAndShow(TStageAbstract& stage, const std::function<void()>& beforeShow = {});
    void ClearReportLines(int fromStage);
    void NotifyChanged();

    TMathem& engine_;
    TResultList results_;
    TStageContext context_;
    TStageRebuild rebuild_;
    TStageConstrn constrn_;
    TStageReconst reconst_;
    TStageForecast forecast_;
    TChainState state_;
};

} // namespace marv
