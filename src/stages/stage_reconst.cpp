/*
 * Runs the reconstruction stage. The dialog gets an offer built from the engine's last
 * decomposition. Compute drops the results from the reconstruction position on and rebuilds the
 * series from the chosen flags. ShowResults shows the decomposed series and its reconstruction
 * over the residuals in one top/bottom window. Each dialog show uses up the one-time preselection,
 * whether the user confirms or not.
 */
#include "stages/stage_reconst.h"

#include "input/series_store.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/engine_report.h"
#include "stages/engine/mathem.h"
#include "stages/result_list.h"
#include "stages/stage_dialogs.h"

namespace marv {

TComponentOffer ComponentOfferOf(const TMathem& engine) {
    TComponentOffer offer;
    const auto d = engine.Decomposition();
    // Without a decomposition the offer stays empty: no eigenvalues, zero components and no mean.
    if (!d) return offer;
    offer.EigValues = *d->EigValues;
    offer.Components = d->ComponentCount;
    offer.Total = d->Trace;
    // The mean can be added back when centring was done once or twice.
    offer.OfferMean = d->CenterOnce || d->CenterTwice;
    return offer;
}

bool TStageReconst::AskParameters() {
    TComponentOffer offer = ComponentOfferOf(ctx_.Engine);
    // std::exchange hands over the preselection and empties it, so only this show starts from it.
    offer.Chosen = std::exchange(preselected_, {});
    const std::optional<TSelectionFlags> flags = ctx_.Dialogs->AskReconstruction(offer);
    if (!flags) return false;
    flags_ = *flags;
    return true;
}

bool TStageReconst::Compute() {
    ReportLines.clear();
    ctx_.Results.DiscardFrom(PosReconstruction);
    TMathem& engine = ctx_.Engine;
    const TSelectionFlags flags = flags_;
    ProgressRunner().Run(LoadText(txt::MenuReconstruction),
                         [&](IProgress& progress) { engine.Reconstruct(flags, progress); });
    ReportLines = ReconstructionReportLines(flags_);
    ctx_.Report.AddLines(ReportLines);
    return true;
}

void TStageReconst::ShowResults() {
    sourceRecon_.Clear();
    residual_.Clear();
    TProtocol& report = ctx_.Report;
    report.ReconstCaption = ReconstructionCaption(flags_);
    const QString source = SourceTitle();
    // The second title line joins the decomposition and reconstruction captions with three spaces.
    const QString stage = report.DecompCaption + QStringLiteral("   ") + report.ReconstCaption;
    const auto d = ctx_.Engine.Decomposition();
    const auto r = ctx_.Engine.Reconstruction();

    // The decomposed series is the current one; its stored bounds are taken as they are.
    TSeriesItem series;
    // The values are the series the engine decomposed, while the bounds come from the current
    // series' stored minimum and maximum.
    series.Values = d->Input;
    series.Minimum = ctx_.Current.MinValue;
    series.Maximum = ctx_.Current.MaxValue;
    series.Legend = LoadText(txt::TimeSeriesTitle);
    sourceRecon_.Add(std::move(series));
    sourceRecon_.Add(
        MakeSeriesItem(r->Reconstructed, LoadText(txt::ReconstructedSeries), source, stage));
    sourceRecon_.Title = LoadText(txt::SourceAndReconstructedTitle);

    residual_.Add(MakeSeriesItem(r->Residuals, LoadText(txt::ResidualsTitle), source, stage));
    residual_.Title = LoadText(txt::ResidualsTitle);

    TResultEntry entry;
    entry.Kind = WindowKind::TopBottom;
    entry.FirstSet = sourceRecon_;
    entry.SecondSet = residual_;
    entry.InitialState = WindowMinimized;
    const int position = ctx_.Results.AddResult(std::move(entry));
    ctx_.Results.ActivateResult(position);
}

} // namespace marv
