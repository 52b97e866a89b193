/*
 * Makes the red bar between the two graphs draggable: a left press starts a drag and shows a black
 * line across the window at the clamped pointer y, each move shifts the line, and the release
 * hides it and emits Dropped with the final y.
 */
#include "windows/graph_separator.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "windows/window_geometry.h"

#include <QMouseEvent>

namespace marv {
namespace {
constexpr int kLineWidth = 2;
} // namespace

TGraphSeparator::TGraphSeparator(QWidget& window) : QFrame(&window), window_(window) {
    setObjectName(QStringLiteral("SeparatorGr"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette red = palette();
    red.setColor(QPalette::Window, Qt::red);
    setPalette(red);
    setCursor(Qt::SplitVCursor);
    setFixedHeight(kSeparatorHeight);
    const QString hint = LoadText(txt::SeparatorHint);
    setToolTip(hint);
    setStatusTip(hint);

    // The line is a child of the window, not of the bar, so it can span the window's full width.
    line_ = new QWidget(&window);
    line_->setObjectName(QStringLiteral("SeparatorDragLine"));
    line_->setAutoFillBackground(true);
    QPalette black = line_->palette();
    black.setColor(QPalette::Window, Qt::black);
    line_->setPalette(black);
    // The line never takes clicks or moves meant for the widgets beneath it.
    line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    line_->hide();
}

int TGraphSeparator::ClientY(const QMouseEvent& event) const {
    // The pointer is mapped into window coordinates before clamping against the window's height.
    const int y = mapTo(&window_, event.position().toPoint()).y();
    return ClampSeparatorY(y, window_.height());
}

void TGraphSeparator::ShowLineAt(int y) {
    dragY_ = y;
    // The line is centred on y: with width 2 it covers rows y-1 and y.
    line_->setGeometry(0, y - kLineWidth / 2, window_.width(), kLineWidth);
    // Raised so that it shows above the graphs.
    line_->raise();
    line_->show();
}

void TGraphSeparator::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    dragging_ = true;
    ShowLineAt(ClientY(*event));
}

void TGraphSeparator::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QFrame::mouseMoveEvent(event);
    ShowLineAt(ClientY(*event));
}

void TGraphSeparator::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button during a drag goes to the base class, and the drag continues.
    if (!dragging_ || event->button() != Qt::LeftButton) return QFrame::mouseReleaseEvent(event);
    dragging_ = false;
    line_->hide();
    emit Dropped(ClientY(*event));
}

} // namespace marv
