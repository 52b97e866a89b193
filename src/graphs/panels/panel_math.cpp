/*
 * Widget-free helpers of the graph panels. The scroll pair shares ViewLeftX and ViewRightX:
 * PrepareScrollWindow resets the window to the left end and sizes the bar, then MoveScrollWindow
 * shifts it by a bar position. TRunningPoint keeps its index within first..last and remembers the
 * direction of the last move, and RunLabelsFor formats the labels for that index.
 */
#include "graphs/panels/panel_math.h"

#include "graphs/model/graph_math.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <cmath>

namespace marv {

TScrollSetup PrepareScrollWindow(TGraphOptions& o) {
    TScrollSetup s;
    // The scroll bar starts at position 0, so the view starts at LeftX, whatever window an
    // earlier scroll left in the record: bar and view never drift apart.
    o.ViewLeftX = o.LeftX;
    o.ViewRightX = o.RightX;
    // A damaged record may ask for fewer than the two points a window needs.
    const int visible = std::max<int>(o.VisibPnt, 2) - 1;
    s.LargeChange = visible;
    if (visible >= o.RightX - o.LeftX) return s; // the whole series fits
    s.Visible = true;
    // Example: LeftX 1, RightX 100, VisibPnt 10: visible is 9 and Maximum is 99 - 9 = 90, so
    // position 90 puts the view at 91..100.
    s.Maximum = TruncToInt(o.RightX - o.LeftX) - visible;
    o.ViewRightX = o.ViewLeftX + visible;
    return s;
}

bool MoveScrollWindow(TGraphOptions& o, int position) {
    const double old = o.ViewLeftX;
    o.ViewLeftX = position + o.LeftX;
    o.ViewRightX = o.ViewRightX + (o.ViewLeftX - old);
    // Setting the same position again leaves the window as it was and returns false, so the caller
    // skips the rebuild.
    return o.ViewLeftX != old;
}

QString ReadoutText(const TAbstractGraphic& graph, const TGraphOptions& o, QPoint p) {
    const TGRect& g = graph.GraphRect;
    if (p.x() < g.Left || p.x() > g.Right() || p.y() < g.Top || p.y() > g.Bottom()) return {};
    return QString::asprintf("X : %.*f  Y : %.*f", int(o.ExactX), graph.PixelToX(p.x()),
                             int(o.ExactY), graph.PixelToY(p.y()));
}

QRect FitDrawRect(QSize panel, const QRect& target) {
    const double w = panel.width(), h = panel.height();
    if (w <= 0 || h <= 0) return {};
    const int l = target.left(), t = target.top();
    // Example: panel 200x100, target at 0,0 of size 300x100: 100/100 = 1 is below 300/200 = 1.5,
    // so the width follows the height, r = 100*2 + 10 = 210, giving 210x100.
    int r = target.left() + target.width(), b = target.top() + target.height();
    if (double(b - t) / h < double(r - l) / w)
        r = TruncToInt((b - t) * (w / h) + l) + 10;
    else
        b = TruncToInt((r - l) * (h / w) + t) - 10;
    return QRect(l, t, r - l, b - t);
}

void TRunningPoint::Reset(int first, int last) {
    first_ = first;
    last_ = last;
    index_ = first;
    forward_ = true;
}

TRunningPoint::Mark TRunningPoint::MarkOf(int i) const {
    // Points after the current index are left unmarked, and so is every point when first is above
    // last.
    if (Empty() || i < first_ || i > index_) return Mark::Normal;
    return i == index_ ? Mark::Current : Mark::Trail;
}

bool TRunningPoint::Begin() {
    if (index_ <= first_) return false;
    index_ = first_;
    forward_ = true;
    return true;
}

bool TRunningPoint::End() {
    if (index_ >= last_) return false;
    index_ = last_;
    forward_ = false;
    return true;
}

bool TRunningPoint::StepBack() {
    forward_ = false;
    if (index_ <= first_) return false;
    --index_;
    return true;
}

bool TRunningPoint::StepForward() {
    forward_ = true;
    if (index_ >= last_) return false;
    ++index_;
    return true;
}

bool TRunningPoint::RunStep(bool forward) {
    return forward ? StepForward() : StepBack();
}

TRunLabels RunLabelsFor(const TSeriesView& data, const TGraphOptions& o, int i) {
    TRunLabels labels;
    const auto at = [i](std::span<const double> c) {
        return i >= 1 && std::size_t(i) <= c.size() ? ValueAt(c, i) : 0.0;
    };
    labels.X =
        QStringLiteral("X: ") + FormatValue(at(data.Curve1), o.ExactX) + QStringLiteral("  ");
    labels.Y =
        QStringLiteral("Y: ") + FormatValue(at(data.Curve2), o.ExactY) + QStringLiteral("  ");
    labels.Num = LoadText(txt::PointNumberLabel) + QString::number(i);
    return labels;
}

} // namespace marv
