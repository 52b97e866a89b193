/*
 * Runs the transformation stage. The dialog returns either a cut with a linear map or a return to
 * the source. Compute applies it to the current series, writes this one step to the report and
 * folds it into the composite. ReportLines, in contrast, describe the whole composite since the
 * load, so the state information shows the net effect. ShowResults shows the current series in a
 * maximized single window.
 */
#include "stages/stage_rebuild.h"

#include "input/series_store.h"
#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "stages/result_list.h"
#include "stages/stage_dialogs.h"
#include "stages/text_format.h"

namespace marv {

bool TStageRebuild::AskParameters() {
    const int n = ctx_.Current.Length();
    // An untransformed series starts a fresh composite on its own length before the dialog, so the
    // later Apply composes from the identity.
    if (!ctx_.Current.Transformed) composite_.Reset(n);
    const std::optional<TTransformRequest> request = ctx_.Dialogs->AskTransformation(n);
    if (!request) return false;
    request_ = *request;
    return true;
}

QString TStageRebuild::InformationLine() const {
    const TInputData& s = ctx_.Current;
    const int digits = s.DisplayDigits();
    return FormatText(txt::LengthPoints, s.Length()) +
           FormatText(txt::MinimumValue, digits, s.MinValue) +
           FormatText(txt::MaximumValue, digits, s.MaxValue);
}

bool TStageRebuild::Compute() {
    ReportLines.clear();
    const TTransformRequest& r = request_;
    const bool transform = r.Choice == TTransformRequest::Transform;
    // A transformation changes the current series in place; a return copies the loaded series
    // back.
    if (transform)
        ctx_.Current.Transform(r.First, r.Last, r.Step, r.A, r.B);
    else
        ctx_.Current.Assign(ctx_.Source);

    TProtocol& report = ctx_.Report;
    report.Add(QString());
    if (transform) {
        report.Add(LoadText(txt::TransformDone));
        report.Add(LoadText(txt::TransformParams));
        report.Add(FormatText(txt::CutLine, r.First, r.Last, r.Step));
        report.Add(FormatText(txt::LinearLine, r.A, r.B));
    } else {
        report.Add(LoadText(txt::ReturnToSource));
    }
    report.Add(QString());
    report.Add(LoadText(txt::CurrentSeriesInfo));
    report.Add(InformationLine());

    // This is checked after the step: a transformed series folds the step into the composite, and
    // any other outcome resets the composite to the new length.
    if (ctx_.Current.Transformed)
        composite_.Apply(r.First, r.Last, r.Step, r.A, r.B);
    else
        composite_.Reset(ctx_.Current.Length());

    ReportLines << QString();
    // A neutral composite reports only that the current series is the source, and stops there.
    if (composite_.IsNeutral()) {
        ReportLines << LoadText(txt::CurrentIsSource);
        return true;
    }
    ReportLines << LoadText(txt::TransformDone) << LoadText(txt::TransformParams);
    // Only the non-neutral parts of the composite are listed: a pure linear map prints no cut
    // line.
    if (!composite_.CutIsNeutral())
        ReportLines << FormatText(txt::CutLine, composite_.CumFirst, composite_.CumLast,
                                  composite_.CumStep);
    if (!composite_.LinearIsNeutral())
        ReportLines << FormatText(txt::LinearLine, composite_.CumA, composite_.CumB);
    ReportLines << QString() << LoadText(txt::CurrentSeriesInfo) << InformationLine();
    return true;
}

void TStageRebuild::ShowResults() {
    const TInputData& s = ctx_.Current;
    // An untransformed series leaves the transformation caption empty in graph titles.
    ctx_.Report.TransformCaption = s.Transformed ? composite_.Caption() : QString();

    timeSet_.Clear();
    TSeriesItem item;
    item.Values = ShareValues(s.Values.span());
    item.Minimum = s.MinValue;
    item.Maximum = s.MaxValue;
    item.TopCaption = SourceTitle();
    item.Legend = LoadText(txt::TimeSeriesTitle);
    timeSet_.Add(std::move(item));
    timeSet_.Title = LoadText(txt::TimeSeriesTitle);

    TResultEntry entry;
    entry.Kind = WindowKind::Single;
    entry.FirstSet = timeSet_;
    // This is the only window in these stages that opens maximized; the others start minimized.
    entry.InitialState = WindowMaximized;
    ctx_.Results.AddResult(std::move(entry));
}

} // namespace marv
