/*
 * Builds the line-graph panel: a hidden horizontal scroll bar is added as a bottom strip, and
 * SetGraph sizes it from the options through PrepareScrollWindow before handing the graph to the
 * base panel. Moving the bar calls Scrolled, which shifts the view window in the shared options
 * record with MoveScrollWindow and rebuilds only when the window actually moved.
 */
#include "graphs/panels/line_graph_panel.h"

#include "graphs/model/line_graphic.h"
#include "graphs/panels/panel_math.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace marv {

TGraphicControl1D::TGraphicControl1D(QWidget* owner) : TGrphControl(owner) {
    SetGraphic(std::make_unique<TGraphic1D>());
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setToolTip(LoadText(txt::GraphScrollingHint));
    scrollBar_->setStatusTip(LoadText(txt::GraphScrollingHint));
    scrollBar_->setSingleStep(1);
    // While the thumb is dragged nothing happens; the window moves when it is released.
    scrollBar_->setTracking(false);
    scrollBar_->hide();
    AddBottomStrip(scrollBar_);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &TGraphicControl1D::Scrolled);
}

void TGraphicControl1D::SetGraph(TGraphOptions* options, const TSeriesView* data,
                                 bool runningPoint) {
    if (options) {
        const TScrollSetup setup = PrepareScrollWindow(*options);
        // The blocker keeps setRange and setValue from emitting valueChanged, so resetting the bar
        // does not run Scrolled against the window PrepareScrollWindow has just set.
        const QSignalBlocker block(scrollBar_);
        scrollBar_->setPageStep(std::max(setup.LargeChange, 1));
        if (setup.Visible) {
            scrollBar_->setRange(0, setup.Maximum);
            scrollBar_->setValue(0);
        }
        scrollBar_->setVisible(setup.Visible);
    }
    TGrphControl::SetGraph(options, data, runningPoint);
}

void TGraphicControl1D::Scrolled(int position) {
    if (!Options()) return;
    if (MoveScrollWindow(*Options(), position)) Rebuild();
}

} // namespace marv
