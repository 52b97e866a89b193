// One picture drawn into another: its operations copied with their coordinates stretched into
// the target rectangle, so the writers see a single flat list of operations.
#include "graphs/picture/picture_data.h"

#include <algorithm>
#include <cmath>

namespace marv {

namespace {

class TStretch {
public:
    TStretch(const TPictureData& from, const QRectF& target)
        : sx_(target.width() / from.Width), sy_(target.height() / from.Height),
          dx_(target.left() - from.Left * sx_), dy_(target.top() - from.Top * sy_) {}

    int X(double x) const { return int(std::lround(x * sx_ + dx_)); }
    int Y(double y) const { return int(std::lround(y * sy_ + dy_)); }
    QPoint Point(const QPoint& p) const { return QPoint(X(p.x()), Y(p.y())); }
    QRect Box(const QRect& b) const {
        const QPoint topLeft = Point(b.topLeft());
        const QPoint bottomRight(X(b.left() + b.width()), Y(b.top() + b.height()));
        return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
    }
    // Width 0 is one device pixel at any scale and stays so.
    TPenRec Pen(TPenRec pen) const {
        if (pen.Width > 0) pen.Width = std::max(1, int(std::lround(pen.Width * (sx_ + sy_) / 2)));
        return pen;
    }

    TPictureOp operator()(const OpBackColor& op) const { return op; }
    TPictureOp operator()(const OpSave& op) const { return op; }
    TPictureOp operator()(const OpRestore& op) const { return op; }
    TPictureOp operator()(const OpClip& op) const { return OpClip{Box(op.Box)}; }
    TPictureOp operator()(const OpLines& op) const {
        OpLines out{Pen(op.Pen), Point(op.Start), {}};
        out.To.reserve(op.To.size());
        for (const QPoint& p : op.To)
            out.To.push_back(Point(p));
        return out;
    }
    TPictureOp operator()(const OpRectangle& op) const {
        return OpRectangle{Pen(op.Pen), op.Brush, Box(op.Box)};
    }
    TPictureOp operator()(const OpEllipse& op) const {
        return OpEllipse{Pen(op.Pen), op.Brush, Box(op.Box)};
    }
    TPictureOp operator()(const OpPolygon& op) const {
        OpPolygon out{Pen(op.Pen), op.Brush, {}};
        out.Points.reserve(op.Points.size());
        for (const QPoint& p : op.Points)
            out.Points.push_back(Point(p));
        return out;
    }
    TPictureOp operator()(const OpText& op) const {
        OpText out = op;
        out.At = Point(op.At);
        out.Clip = Box(op.Clip);
        out.PixelHeight = std::max(1, int(std::lround(op.PixelHeight * sy_)));
        // Each character keeps its stretched place: the advances are differences of the
        // rounded positions, so no rounding error adds up along the text.
        int x = op.At.x();
        for (std::size_t i = 0; i < op.Advances.size(); ++i) {
            out.Advances[i] = X(x + op.Advances[i]) - X(x);
            x += op.Advances[i];
        }
        return out;
    }

private:
    double sx_, sy_, dx_, dy_;
};

} // namespace

void AppendPicture(TPictureData& into, const TPictureData& from, const QRectF& target) {
    if (from.Width <= 0 || from.Height <= 0 || target.width() <= 0 || target.height() <= 0) return;
    const TStretch stretch(from, target);
    into.Ops.reserve(into.Ops.size() + from.Ops.size() + 3);
    into.Ops.emplace_back(OpSave{});
    into.Ops.emplace_back(OpClip{stretch.Box(QRect(from.Left, from.Top, from.Width, from.Height))});
    for (const TPictureOp& op : from.Ops)
        into.Ops.push_back(std::visit(stretch, op));
    into.Ops.emplace_back(OpRestore{});
}

} // namespace marv
