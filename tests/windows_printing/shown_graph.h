#pragma once
// A line-graph panel of a series, laid out and shown, for pages, previews and popup items to
// draw.
#include "graphs/panels/line_graph_panel.h"

#include <QWidget>
#include <vector>

namespace marv::test {

class ShownGraph {
public:
    // values drawn over Y from low to high, every point visible, in a panel of size.
    ShownGraph(std::vector<double> values, double low, double high, QSize size,
               const QString& title = {})
        : values_(std::move(values)), view_(TSeriesView::Of(values_)), panel_(&owner_) {
        const int n = static_cast<int>(values_.size());
        options_.LeftX = options_.ViewLeftX = 1;
        options_.RightX = options_.ViewRightX = n;
        options_.LowY = low;
        options_.TopY = high;
        options_.VisibPnt = n;
        options_.Title = title;
        owner_.resize(size);
        panel_.setGeometry(QRect(QPoint(0, 0), size));
        owner_.show();
        panel_.SetGraph(&options_, &view_);
    }

    TGraphicControl1D& Panel() { return panel_; }

private:
    std::vector<double> values_;
    TSeriesView view_;
    TGraphOptions options_;
    QWidget owner_;
    TGraphicControl1D panel_;
};

} // namespace marv::test
