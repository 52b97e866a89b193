#include "series_window_factory.h"

#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "graphs/panels/line_graph_panel.h"
#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "shell/menu_merge.h"

#include <QEvent>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace marv {
namespace {

constexpr int kSingleGraphHelp = 30; // the guide's page on single-graph windows

// The loaded series as a line graph: the window keeps its own copy of the values and of the
// graph options, so nothing it shows can change under it.
class SeriesWindow : public QWidget, public IDrawInRect {
public:
    SeriesWindow(const TSession& session, const QString& caption)
        : values_(std::make_shared<const std::vector<double>>(session.CurrentSeries.Values.begin(),
                                                              session.CurrentSeries.Values.end())) {
        options_ = BuiltInGraphOptions();
        SetAllGraphFonts(options_, InterfaceFont());
        options_.NumFunc = 1;
        options_.Title = caption;
        options_.TopLeg =
            session.Report.SourceCaption + QStringLiteral("   ") + session.Report.TransformCaption;
        options_.LowLeg.clear();
        options_.Func[0].ShowFunc = 1;
        options_.Func[0].LegFunc = LoadText(txt::TimeSeriesTitle);
        options_.LeftX = options_.ViewLeftX = 1.0;
        options_.RightX = options_.ViewRightX = static_cast<double>(values_->size());
        options_.LowY = session.CurrentSeries.MinValue;
        options_.TopY = session.CurrentSeries.MaxValue;
        view_ = TSeriesView::Of(*values_);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        panel_ = new TGraphicControl1D(this);
        layout->addWidget(panel_);
        panel_->SetGraph(&options_, &view_);
        panel_->Surface().installEventFilter(this);
        setMinimumSize(320, 220);
        SetHelpContext(*this, kSingleGraphHelp);
    }

    void DrawInRect(QPainter& painter, const QRect& rect) override {
        panel_->DrawInRect(painter, rect);
    }

protected:
    // The picture is laid out for the drawing surface's size, so a new size means a new layout.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == &panel_->Surface())
            panel_->SetGraph(&options_, &view_);
        return QWidget::eventFilter(watched, event);
    }

private:
    std::shared_ptr<const std::vector<double>> values_;
    TGraphOptions options_;
    TSeriesView view_;
    TGraphicControl1D* panel_ = nullptr;
};

} // namespace

QWidget* MakeSeriesWindow(const TSession& session, const QString& caption) {
    return new SeriesWindow(session, caption);
}

} // namespace marv
