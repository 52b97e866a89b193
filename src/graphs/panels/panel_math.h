#pragma once
// The arithmetic of the graph panels, free of widgets: the scroll window of a line graph,
// the mouse readout, the aspect-keeping fit of DrawInRect and the running point.
#include "graphs/model/abstract_graphic.h"
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

namespace marv {

// What the scroll bar of a line graph panel shows.
struct TScrollSetup {
    bool Visible = false;
    int Maximum = 0;     // positions 0..Maximum
    int LargeChange = 0; // a page: VisibPnt - 1 indices
};

// Prepares the window of VisibPnt points at the left end of LeftX..RightX: the view starts at
// LeftX again; the scroll bar is hidden when the whole series fits (the view is then the whole
// range); otherwise ViewRightX becomes LeftX + VisibPnt - 1.
TScrollSetup PrepareScrollWindow(TGraphOptions& options);

// Moves the window to a scroll position (ViewLeftX = LeftX + position, the width kept);
// true when the window moved.
bool MoveScrollWindow(TGraphOptions& options, int position);

// "X : %.*f  Y : %.*f" for a pixel of the picture inside the internal region (bounds
// included), else empty.
QString ReadoutText(const TAbstractGraphic& graph, const TGraphOptions& options, QPoint pixel);

// The rectangle DrawInRect draws a panel of the given size into when asked for target: the
// panel's aspect ratio anchored at the top-left corner, 10 pixels wider (or lower) than the
// exact fit. Null when the panel has no area.
QRect FitDrawRect(QSize panel, const QRect& target);

// The running point of a phase graph: the index walked along the curve between FirstIndex
// and LastIndex. The points before it are the trail, shown grey; the point itself black.
class TRunningPoint {
public:
    enum class Mark { Normal, Trail, Current };

    void Reset(int first, int last);

    int First() const { return first_; }
    int Last() const { return last_; }
    int Index() const { return index_; }
    bool Forward() const { return forward_; }
    bool Empty() const { return last_ < first_; }
    Mark MarkOf(int i) const;

    // The buttons; each returns true when the point moved.
    bool Begin();
    bool End();
    bool StepBack();
    bool StepForward();
    // One step of a run (back or forward); false at the end of the range.
    bool RunStep(bool forward);

private:
    int first_ = 1;
    int last_ = 0;
    int index_ = 1;
    bool forward_ = true;
};

// The texts of the running point's labels for point i: "X: value  ", "Y: value  ", "# : i".
struct TRunLabels {
    QString X;
    QString Y;
    QString Num;
};
TRunLabels RunLabelsFor(const TSeriesView& data, const TGraphOptions& options, int i);

} // namespace marv
