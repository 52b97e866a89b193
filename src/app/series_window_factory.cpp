#include "series_window_factory.h"

#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "stages/engine/shared_values.h"
#include "windows/container_single.h"
#include "windows/model/options_file.h"
#include "windows/set_texts.h"

#include <span>

namespace marv {
namespace {

// The loaded series as the set of the "Time series" window. The set keeps its own copy of the
// values, so nothing it shows changes under it; its bounds are the series store's.
TSeriesSet TimeSeriesSet(const TSession& session, const QString& caption) {
    const TInputData& series = session.CurrentSeries;
    TSeriesItem item;
    item.Values = ShareValues(std::span<const double>(series.Values.begin(), series.Values.end()));
    item.Minimum = series.MinValue;
    item.Maximum = series.MaxValue;
    item.TopCaption =
        session.Report.SourceCaption + QStringLiteral("   ") + session.Report.TransformCaption;
    item.Legend = LoadText(txt::TimeSeriesTitle);
    TSeriesSet set;
    set.Add(std::move(item));
    set.Title = caption;
    return set;
}

} // namespace

QWidget* MakeSeriesWindow(const TSession& session, const QString& caption) {
    auto* window = new TFormContainerSingle(InitialWindowState::Maximized);
    window->SeriesSet = TimeSeriesSet(session, caption);
    window->Settings = LoadDefaultSettings(InterfaceFont());
    TakeSetTexts(window->Settings.Graph1D, window->SeriesSet);
    window->SetCaption(caption);
    window->AttachResult();
    return window;
}

} // namespace marv
