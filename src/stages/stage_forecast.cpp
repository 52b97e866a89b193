/*
 * Runs the forecast stage. The dialog edits the kept parameters directly. Compute drops the
 * results from the forecast position on and asks the engine to continue the series. ShowResults
 * builds two single-graph windows from the engine's stored forecast. When the engine reports
 * quality figures, Compute shows them in a message before the report lines are added. The forecast
 * caption set here is joined to the decomposition and reconstruction captions that the earlier
 * stages left in the report.
 */
#include "stages/stage_forecast.h"

#include "input/series_store.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/engine_report.h"
#include "stages/engine/mathem.h"
#include "stages/engine_notices.h"
#include "stages/result_list.h"
#include "stages/stage_dialogs.h"

namespace marv {

bool TStageForecast::AskParameters() {
    const std::optional<TForecastParams> params = ctx_.Dialogs->AskForecast(params_);
    if (!params) return false;
    params_ = *params;
    return true;
}

bool TStageForecast::Compute() {
    ReportLines.clear();
    ctx_.Results.DiscardFrom(PosForecast);
    const TForecastParams p = params_;
    TMathem& engine = ctx_.Engine;
    const std::span<const double> continuation = ctx_.Current.Continuation.span();
    QString title = LoadText(txt::MenuForecast);
    // '&' marks a menu shortcut letter; removing it makes the menu text usable as a plain progress
    // title.
    title.remove(QLatin1Char('&'));
    TForecastOutcome outcome;
    // The forecast is quick: Stop is looked at before it starts and once it is done, and a
    // stopped forecast is never shown.
    ProgressRunner().Run(title, [&](IProgress& progress) {
        progress.Step(0);
        outcome = engine.MakeForecast(p.Count, p.Method, continuation, InterfaceNotice());
        progress.Step(100);
    });
    // The message appears only when the outcome carries quality figures; it is built from Av2 and
    // Max.
    if (outcome.HasQuality)
        Messages().ShowMessage(ForecastQualityText(outcome.Av2, outcome.Max), MsgPlain, ButtonsOk);
    ReportLines = ForecastReportLines(p.Count, p.Method);
    ctx_.Report.AddLines(ReportLines);
    return true;
}

void TStageForecast::ShowResults() {
    forecast_.Clear();
    pseudo_.Clear();
    TProtocol& report = ctx_.Report;
    report.ForecastCaption = ForecastCaption(params_.Count, params_.Method);
    const QString source = SourceTitle();
    // The second title line chains the captions of all three analysis stages, separated by three
    // spaces.
    const QString stage = report.DecompCaption + QStringLiteral("   ") + report.ReconstCaption +
                          QStringLiteral("   ") + report.ForecastCaption;
    const auto f = ctx_.Engine.Forecast();

    forecast_.Add(MakeSeriesItem(f->ForecastSeries, LoadText(txt::ForecastLegend)));
    // The current series' continuation is drawn with the forecast, and this item carries both
    // title lines.
    forecast_.Add(MakeSeriesItem(ShareValues(ctx_.Current.Continuation.span()),
                                 LoadText(txt::TimeSeriesTitle), source, stage));
    forecast_.Title = LoadText(txt::ForecastTitle);

    pseudo_.Add(MakeSeriesItem(f->PseudoRecon, LoadText(txt::PseudoReconstTitle)));
    // Here the forecast is the captioned second item, drawn with the pseudo-reconstruction.
    pseudo_.Add(MakeSeriesItem(f->ForecastSeries, LoadText(txt::ForecastLegend), source, stage));
    pseudo_.Title = LoadText(txt::PseudoReconstTitle);

    auto entry = [](const TSeriesSet& set) {
        TResultEntry e;
        e.Kind = WindowKind::Single;
        e.FirstSet = set;
        e.InitialState = WindowMinimized;
        return e;
    };
    TResultList& results = ctx_.Results;
    const int first = results.AddResult(entry(forecast_));
    results.AddResult(entry(pseudo_));
    results.ActivateResult(first);
}

} // namespace marv
