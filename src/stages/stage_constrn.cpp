/*
 * Runs the decomposition stage. The dialog edits a prepared copy of the kept parameters. Compute
 * drops the results from the second-moments position on and runs the engine's exact or fast
 * decomposition under a progress runner. ShowResults turns the engine's stored decomposition into
 * six series sets and five result windows. Compute stores in normDone_ whether normalisation was
 * finally applied, and both the report lines and the captions depend on it, so ShowResults must
 * follow a successful Compute.
 */
#include "stages/stage_constrn.h"

#include "input/series_store.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/engine_report.h"
#include "stages/engine/mathem.h"
#include "stages/engine_notices.h"
#include "stages/result_list.h"
#include "stages/stage_dialogs.h"

#include <cmath>

namespace marv {
namespace {

// "3 (12.345%)": the caption of eigenvector or component number over its share.
QString NumberedShare(int number, double percent) {
    // "%.3f%%" prints three decimals and then a literal percent sign: number 3 with 12.3456 gives
    // "3 (12.346%)".
    return QString::asprintf("%d (%.3f%%)", number, percent);
}

// A set of many small graphs takes the widest bounds of its items.
void SetWidestBounds(TSeriesSet& set) {
    // Starting from the bounds of nothing lets the first item's bounds win; an empty set keeps
    // these extremes.
    set.Minimum = NoValuesMinimum;
    set.Maximum = NoValuesMaximum;
    for (const auto& item : set.Items) {
        if (item->Minimum < set.Minimum) set.Minimum = item->Minimum;
        if (item->Maximum > set.Maximum) set.Maximum = item->Maximum;
    }
}

} // namespace

bool TStageConstrn::AskParameters() {
    // The dialog always sees the lag clamped to the current length and the largest component
    // count, so an earlier smaller choice of components is replaced on every show.
    const TDecompParams shown = PrepareDecompParams(params_, ctx_.Current.Length());
    const std::optional<TDecompParams> confirmed = ctx_.Dialogs->AskDecomposition(shown);
    // On cancel params_ keeps its previous values.
    if (!confirmed) return false;
    params_ = *confirmed;
    return true;
}

bool TStageConstrn::Compute() {
    ReportLines.clear();
    // Results from the second-moments position on are dropped before the engine runs, so a failing
    // decomposition leaves none of the old ones behind.
    ctx_.Results.DiscardFrom(PosSecondMoments);
    const TDecompParams p = params_;
    // Precision gives the exact solver's tolerance: 6 digits give 10^-6. The fast method takes no
    // tolerance.
    const double eps = std::pow(10.0, -p.Precision);
    const std::span<const double> series = ctx_.Current.Values.span();
    TMathem& engine = ctx_.Engine;
    bool normDone = false;
    ProgressRunner().Run(LoadText(txt::MenuDecomposition), [&](IProgress& progress) {
        // The engine returns the normalisation it actually applied, which ShowResults uses in
        // place of the requested Normalize flag.
        normDone = p.Fast ? engine.DecomposeFast(series, p.Lag, p.Components, p.Normalize,
                                                 p.Centering, progress, InterfaceNotice())
                          : engine.Decompose(series, p.Lag, p.Components, p.Normalize, p.Centering,
                                             eps, progress, InterfaceNotice());
    });
    // This runs only after the run has returned, so an exception leaves the flag that belongs to
    // the results already shown.
    normDone_ = normDone;
    ReportLines =
        DecompositionReportLines(p.Lag, p.Centering, normDone_, p.Precision, p.Components, p.Fast);
    ctx_.Report.AddLines(ReportLines);
    return true;
}

void TStageConstrn::ShowResults() {
    // Each set is emptied first, so a repeated show does not append items to the old ones.
    for (TSeriesSet* set :
         {&moment_, &covFunction_, &percent_, &eigenvalue_, &eigenvector_, &component_})
        set->Clear();
    const TDecompParams& p = params_;
    const QString caption = DecompositionCaption(p.Lag, p.Centering, normDone_);
    ctx_.Report.DecompCaption = caption;
    const QString source = SourceTitle();
    const auto d = ctx_.Engine.Decomposition();

    moment_.Add(MakeSeriesItem(d->Means, LoadText(txt::AverageTitle)));
    moment_.Add(MakeSeriesItem(d->Deviations, LoadText(txt::StandardTitle), source, caption));
    moment_.Title = LoadText(txt::SecondMomentsTitle);

    // Normalised data reads as a correlation function unless it was centred twice; then the legend
    // stays covariation.
    const bool correlation = normDone_ && p.Centering != CenteringTwice;
    const QString covLegend =
        LoadText(correlation ? txt::CorrelationFunction : txt::CovariationFunction);
    covFunction_.Add(MakeSeriesItem(d->CovFunction, covLegend, source, caption));
    covFunction_.Title = covLegend;

    percent_.Add(MakeSeriesItem(d->EigPercents, LoadText(txt::EvalPercents)));
    percent_.Add(MakeSeriesItem(d->EigCumulative, LoadText(txt::EvalCumulative), source, caption));
    percent_.Title = LoadText(txt::EvalInPercentsTitle);

    eigenvalue_.Add(MakeSeriesItem(d->EigRoots, LoadText(txt::EvalRoots)));
    eigenvalue_.Add(MakeSeriesItem(d->EigLogs, LoadText(txt::EvalLogs), source, caption));
    eigenvalue_.Title = LoadText(txt::EigenvaluesTitle);

    // The shares are indexed like the eigenvectors and components, so graph i is captioned with
    // number i + 1 and the i-th share.
    const std::vector<double>& percents = *d->EigPercents;
    for (size_t i = 0; i < d->EigVectors.size(); ++i)
        eigenvector_.Add(MakeSeriesItem(d->EigVectors[i], QString(),
                                        NumberedShare(static_cast<int>(i) + 1, percents[i])));
    // All the small graphs of the set then share one vertical scale.
    SetWidestBounds(eigenvector_);
    eigenvector_.Title = LoadText(txt::EigenvectorsTitle);
    eigenvector_.CaptionPrefix = LoadText(txt::EigenvectorPrefix);

    for (size_t i = 0; i < d->Components.size(); ++i)
        component_.Add(MakeSeriesItem(d->Components[i], QString(),
                                      NumberedShare(static_cast<int>(i) + 1, percents[i])));
    SetWidestBounds(component_);
    component_.Title = LoadText(txt::PrincipalComponentsTitle);
    component_.CaptionPrefix = LoadText(txt::ComponentPrefix);

    auto entry = [](WindowKind kind, const TSeriesSet& first, const TSeriesSet& second = {}) {
        TResultEntry e;
        e.Kind = kind;
        e.FirstSet = first;
        e.SecondSet = second;
        e.InitialState = WindowMinimized;
        return e;
    };
    // The multigraphics windows keep the two caption lines the stage gives them.
    auto multi = [&](const TSeriesSet& set) {
        TResultEntry e = entry(WindowKind::Multi, set);
        // Both the individual and the pairwise multigraph options get the source title on top and
        // the decomposition caption below.
        for (TMultiOptions* m : {&e.Settings.MultiInd, &e.Settings.MultiPair}) {
            m->TopLeg = source;
            m->LowLeg = caption;
        }
        return e;
    };
    TResultList& results = ctx_.Results;
    // The order of the calls gives positions 2 to 6. The moments over the covariance function come
    // first, and that window is activated.
    const int first = results.AddResult(entry(WindowKind::TopBottom, moment_, covFunction_));
    results.AddResult(entry(WindowKind::Single, percent_));
    results.AddResult(entry(WindowKind::Single, eigenvalue_));
    results.AddResult(multi(eigenvector_));
    results.AddResult(multi(component_));
    results.ActivateResult(first);
}

} // namespace marv
