#pragma once
// The panel of a line graph: adds a horizontal scroll bar that moves the window of VisibPnt
// points along the series.
#include "graphs/panels/graph_panel.h"

class QScrollBar;

namespace marv {

class TGraphicControl1D : public TGrphControl {
    Q_OBJECT
public:
    explicit TGraphicControl1D(QWidget* owner);

    // The owner sets ViewLeftX = LeftX and ViewRightX = RightX before the call; the panel
    // starts its window at LeftX itself too, with the scroll bar at its start.
    void SetGraph(TGraphOptions* options, const TSeriesView* data,
                  bool runningPoint = true) override;

    QScrollBar& ScrollBar() { return *scrollBar_; }

private:
    void Scrolled(int position);

    QScrollBar* scrollBar_ = nullptr;
};

} // namespace marv
