/*
 * Builds the phase-graph panel and its running point: a strip of six tool buttons and three labels
 * under the picture, driven by a TRunningPoint. Each button handler moves run_ and calls Moved,
 * which refreshes the labels and repaints. The fast buttons start runTimer_, whose RunTick keeps
 * stepping until the range ends or the button is released. PaintOverlay draws the trail and the
 * current point over the recorded picture at each paint.
 */
#include "graphs/panels/phase_graph_panel.h"

#include "graphs/model/phase_graphic.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace marv {

namespace {

constexpr int kStripHeight = 38;
constexpr int kButtonSize = 25;
constexpr TColorRef kTrailColor = 0x808080;
constexpr TColorRef kCurrentColor = 0x000000;

} // namespace

QIcon RunButtonGlyph(int button) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // Buttons 0..2 point left and 3..5 point right, following the RunButton order.
    const bool back = button <= 2;
    const auto triangle = [&](int x0) { // a triangle 6 wide from x0, pointing left or right
        QPainterPath path;
        if (back) {
            path.moveTo(x0, 8);
            path.lineTo(x0 + 6, 2);
            path.lineTo(x0 + 6, 14);
        } else {
            path.moveTo(x0 + 6, 8);
            path.lineTo(x0, 2);
            path.lineTo(x0, 14);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (button) {
    case 0: // begin: bar and triangle
        p.drawRect(3, 2, 2, 12);
        triangle(6);
        break;
    case 5: // end
        triangle(4);
        p.drawRect(11, 2, 2, 12);
        break;
    case 1: // fast: two triangles
    case 4:
        triangle(2);
        triangle(8);
        break;
    default: // one step
        triangle(5);
        break;
    }
    return QIcon(pixmap);
}

TGraphicControl2D::TGraphicControl2D(QWidget* owner) : TGrphControl(owner) {
    SetGraphic(std::make_unique<TGraphic2D>());
    runTimer_.setInterval(RunIntervalMs);
    connect(&runTimer_, &QTimer::timeout, this, &TGraphicControl2D::RunTick);
}

void TGraphicControl2D::SetGraph(TGraphOptions* options, const TSeriesView* data,
                                 bool runningPoint) {
    // Without this, a run still going from the previous graph would keep stepping a point that is
    // reset for the new data.
    StopRun();
    showRun_ = runningPoint && data;
    if (showRun_) {
        if (!runPanel_) BuildRunStrip();
        // The walk stays on points both series have.
        const int count = int(std::min(data->Curve1.size(), data->Curve2.size()));
        // Example: FirstIndex 0, LastIndex 500, curves of 300 and 280 points: the range becomes
        // 1..280. With no points the range is empty (last below first) and nothing is marked.
        run_.Reset(std::max<int>(data->FirstIndex, 1), std::min<int>(data->LastIndex, count));
    }
    // The strip is built on the first running-point graph and afterwards only hidden or shown, so
    // its buttons and labels keep their connections.
    if (runPanel_) runPanel_->setVisible(showRun_);
    TGrphControl::SetGraph(options, data, runningPoint);
    if (showRun_) Moved();
}

void TGraphicControl2D::BuildRunStrip() {
    runPanel_ = new QWidget(this);
    runPanel_->setFixedHeight(kStripHeight);
    runPanel_->setToolTip(LoadText(txt::RunPanelHint));
    runPanel_->setStatusTip(LoadText(txt::RunPanelHint));
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(runPanel_);
        b->setIcon(RunButtonGlyph(i));
        b->setFixedSize(kButtonSize, kButtonSize);
        // Button i sits at x = 6 + 24*i, so the end button starts at 126.
        b->move(i * (kButtonSize - 1) + 6, 6); // neighbours overlap by one pixel
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    connect(buttons_[BtnBegin], &QToolButton::clicked, this, [this] {
        if (run_.Begin()) Moved();
    });
    connect(buttons_[BtnEnd], &QToolButton::clicked, this, [this] {
        if (run_.End()) Moved();
    });
    connect(buttons_[BtnBack], &QToolButton::clicked, this, [this] {
        run_.StepBack();
        Moved();
    });
    connect(buttons_[BtnForw], &QToolButton::clicked, this, [this] {
        if (run_.StepForward()) Moved();
    });
    // The runs step while their button is held down and stop when it is released.
    connect(buttons_[BtnQBack], &QToolButton::pressed, this, [this] { StartRun(false); });
    connect(buttons_[BtnQForw], &QToolButton::pressed, this, [this] { StartRun(true); });
    connect(buttons_[BtnQBack], &QToolButton::released, this, &TGraphicControl2D::StopRun);
    connect(buttons_[BtnQForw], &QToolButton::released, this, &TGraphicControl2D::StopRun);

    labX_ = new QLabel(runPanel_);
    labY_ = new QLabel(runPanel_);
    labNum_ = new QLabel(runPanel_);
    const QWidget* last = buttons_[BtnEnd];
    // The labels start two button widths right of the end button's left edge: 126 + 2*25 = 176.
    const int left = 2 * last->width() + last->x();
    for (QLabel* l : {labX_, labY_, labNum_}) {
        l->adjustSize();
        l->move(left, (kStripHeight - l->height()) / 2);
    }
    AddBottomStrip(runPanel_);
}

void TGraphicControl2D::Moved() {
    if (Data() && Options() && !run_.Empty()) {
        const TRunLabels texts = RunLabelsFor(*Data(), *Options(), run_.Index());
        labX_->setText(texts.X);
        labX_->adjustSize();
        labY_->setText(texts.Y);
        labY_->adjustSize();
        // Each label is placed right after the one before it, on X's row, because the widths
        // change with the text.
        labY_->move(labX_->x() + labX_->width(), labX_->y());
        labNum_->setText(texts.Num);
        labNum_->adjustSize();
        labNum_->move(labY_->x() + labY_->width(), labX_->y());
    }
    Surface().update();
}

void TGraphicControl2D::StartRun(bool forward) {
    runForward_ = forward;
    // The first step happens on the press itself; the timer starts only if the point could move,
    // so a press at the end of the range does nothing.
    if (run_.RunStep(forward)) {
        Moved();
        runTimer_.start();
    }
}

void TGraphicControl2D::StopRun() {
    runTimer_.stop();
}

void TGraphicControl2D::RunTick() {
    // The run stops itself at either end of the range, even while the button is still held.
    if (!run_.RunStep(runForward_)) {
        StopRun();
        return;
    }
    Moved();
}

void TGraphicControl2D::hideEvent(QHideEvent* event) {
    StopRun();
    TGrphControl::hideEvent(event);
}

void TGraphicControl2D::PaintOverlay(QPainter& painter, const QRectF& target) {
    const TGraphOptions* o = Options();
    const TSeriesView* data = Data();
    const TAbstractGraphic& g = Graphic();
    if (!showRun_ || !o || !data || run_.Empty() || Picture().IsEmpty() || !g.LayoutValid) return;
    // The trail ends at the current index, limited to both curve lengths so that only points both
    // curves have are asked for.
    const int last =
        std::min<int>({run_.Index(), int(data->Curve1.size()), int(data->Curve2.size())});
    const TFuncOptions& f = o->Curve(1);
    // Only marker styles from circle to triangle are drawn; any other point style shows no running
    // point.
    if (f.StlPoint < MarkerCircle || f.StlPoint > MarkerTriangle) return;

    // The marks are recorded like the picture's own markers and replayed over it, clipped
    // to the internal region; they never become part of the picture.
    TMyMetaFile marks;
    marks.BeginRecord(0, 0, Picture().Width(), Picture().Height());
    marks.IntersectClip(g.GraphRect.Left, g.GraphRect.Top, g.GraphRect.Right(),
                        g.GraphRect.Bottom());
    marks.Pen = TPenRec{f.ClrLine, PenSolid, 1};
    const auto mark = [&](int i, TColorRef fill) {
        marks.Brush = TBrushRec{fill, BrushSolid};
        RecordMarker(marks, g.XToPixel(ValueAt(data->Curve1, i)),
                     g.YToPixel(ValueAt(data->Curve2, i)), f.StlPoint, f.SizePoint);
    };
    for (int i = run_.First(); i < last; ++i)
        mark(i, kTrailColor);
    // The current marker is drawn only when the index was not cut by the curve lengths and the
    // range is not empty; it comes last, so it lies on top of the trail.
    if (last == run_.Index() && last >= run_.First()) mark(last, kCurrentColor);
    marks.EndRecord();
    marks.Draw(painter, target);
}

} // namespace marv
