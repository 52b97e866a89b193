/*
 * Shows a white paper frame inside a scroll area, and its paint box draws the dotted margin lines,
 * the caller's drawing procedure clipped to the rectangle inside them and, while a line is
 * dragged, a solid drag line. Margins and orientation live in the print service: a dragged line,
 * the margins dialog and the orientation buttons each copy the setup, change it, write it back
 * with SetSetup and then call LayoutPage. LayoutPage sizes the paper for the whole-page or closer
 * zoom, and the paint box works out its lines from its own size at paint time. Prepare must run
 * before showing, so that the procedure is set and any stale drag is cancelled, and done clears
 * the procedure again. Layout, zoom, orientation and starting a drag are all skipped while the
 * service reports Busy.
 */
#include "windows/printing/form_preview.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "shell/dialogs/program_icons.h"
#include "windows/printing/form_percent_gap.h"
#include "windows/printing/print_service.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace marv {
namespace {

constexpr int kHelpTopic = 20;
// The toolbar's fixed height, which is also added to the initial dialog height so the scroll area
// itself starts at 400 pixels tall.
constexpr int kToolBarHeight = 33;
constexpr int kButtonSize = 27;
constexpr int kBorderWidth = 1;
const QColor kGuideColor(128, 128, 128);

// "Tip|status" hints: the tool tip is the part before the bar.
void SetHint(QToolButton* button, int text) {
    // section(…, 0, 0) keeps the text before the first bar, and section(…, 1) keeps everything
    // after it, further bars included. A hint without a bar becomes the whole tool tip and an
    // empty status tip.
    const QString hint = LoadText(text);
    button->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    button->setStatusTip(hint.section(QLatin1Char('|'), 1));
}

// The buttons sit in a plain toolbar widget with no layout, so the constructor places them itself.
// Checkable is set only for the orientation and zoom pairs.
QToolButton* MakeButton(QWidget* parent, const char* name, const char* glyph, bool checkable) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ToolbarIcon(QString::fromLatin1(glyph)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setCheckable(checkable);
    button->setAutoRaise(false);
    return button;
}

} // namespace

// ---- paint box

TPreviewPaintBox::TPreviewPaintBox(TFormPreView& form, QWidget* parent)
    : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("PaintBox"));
    // Without tracking, mouseMoveEvent would only fire with a button held, and the split cursor
    // could not show while the pointer simply hovers over a line.
    setMouseTracking(true);
    // paintEvent fills its whole rectangle white first, so Qt does not need to clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Worked out from the current size on every call, so the lines follow the paper whenever
// LayoutPage resizes it.
TMarginLines TPreviewPaintBox::Lines() const {
    return MarginLines(form_.Service().Setup().Margins, form_.Page(), size());
}

void TPreviewPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const TMarginLines lines = Lines();
    painter.setPen(QPen(kGuideColor, 1, Qt::DotLine));
    painter.drawLine(0, lines.Top, width(), lines.Top);
    painter.drawLine(0, lines.Bottom, width(), lines.Bottom);
    painter.drawLine(lines.Left, 0, lines.Left, height());
    painter.drawLine(lines.Right, 0, lines.Right, height());

    // MarginLines puts each line one pixel outside this rectangle, so the drawing never covers the
    // guides.
    const QRect drawing = DrawingRect(form_.Service().Setup().Margins, form_.Page(), size());
    // Skipped when the margins meet or cross, or when no procedure is set (before Prepare or after
    // done).
    if (!drawing.isEmpty() && form_.DrawMethod()) {
        // The clip is saved and restored so that it does not cut off the drag line painted
        // afterwards.
        painter.save();
        painter.setClipRect(drawing);
        form_.DrawMethod()(painter, drawing);
        painter.restore();
    }

    // The line being dragged lies over the page until the button is let go.
    if (dragging_ && onLine_) {
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine));
        if (*onLine_ == MarginSide::Top || *onLine_ == MarginSide::Bottom)
            painter.drawLine(0, dragPos_.y(), width(), dragPos_.y());
        else
            painter.drawLine(dragPos_.x(), 0, dragPos_.x(), height());
    }
}

// Requires onLine_ to be set. The point of the paint box's own origin is mapped from the
// viewport's top-left, which gives the visible part of the paint box in its own coordinates.
QPoint TPreviewPaintBox::Confined(QPoint pos) const {
    QRect limits = DragLimits(*onLine_, size(), Lines());
    // Only as far as the user can see: the part of the paper inside the scroll box.
    const QWidget* viewport = form_.ScrollBox->viewport();
    const QRect visible(mapFrom(viewport, QPoint(0, 0)), viewport->size());
    // The limits are narrowed to the visible part only when the two overlap; otherwise the full
    // limits apply.
    if (limits.intersects(visible)) limits &= visible;
    // std::clamp needs its low bound no greater than its high bound. If the limits are inverted on
    // a tiny paper, the max pins the point to the left or top limit.
    return {std::clamp(pos.x(), limits.left(), std::max(limits.left(), limits.right())),
            std::clamp(pos.y(), limits.top(), std::max(limits.top(), limits.bottom()))};
}

void TPreviewPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // During a drag, onLine_ stays fixed and only the drag position moves.
    if (dragging_) {
        dragPos_ = Confined(pos);
        update();
        return;
    }
    // Hovering re-detects the line on every move. onLine_ stays set after a release, so the cursor
    // keeps showing until the pointer leaves the line.
    onLine_ = MarginLineAt(pos, Lines());
    if (!onLine_)
        unsetCursor();
    else if (*onLine_ == MarginSide::Left || *onLine_ == MarginSide::Right)
        setCursor(Qt::SplitHCursor);
    else
        setCursor(Qt::SplitVCursor);
}

void TPreviewPaintBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a drag, and only while the service is not busy.
    if (event->button() != Qt::LeftButton || form_.Service().Busy()) return;
    onLine_ = MarginLineAt(event->position().toPoint(), Lines());
    if (!onLine_) return;
    // The drag starts on the line itself, wherever within reach the pointer was.
    const TMarginLines lines = Lines();
    // The start is snapped onto the line. For example, a press at x=10 with the left line at 11
    // starts the drag at 11, so a click that does not move the pointer leaves the margin where it
    // was.
    QPoint start = event->position().toPoint();
    switch (*onLine_) {
    case MarginSide::Left:
        start.setX(lines.Left);
        break;
    case MarginSide::Right:
        start.setX(lines.Right);
        break;
    case MarginSide::Top:
        start.setY(lines.Top);
        break;
    case MarginSide::Bottom:
        start.setY(lines.Bottom);
        break;
    }
    dragging_ = true;
    dragPos_ = Confined(start);
    update();
}

void TPreviewPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    // dragging_ is set only after onLine_ has been checked, so *onLine_ is valid here.
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    TPageSetup setup = form_.Service().Setup();
    // The position is in paint-box pixels and is turned back into inches with the page in the
    // orientation shown.
    setup.Margins = MarginsAfterDrag(setup.Margins, *onLine_, dragPos_, size(), form_.Page());
    form_.Service().SetSetup(setup);
    // The zoom is unchanged; LayoutPage re-places the paper and repaints it with the new margins.
    form_.LayoutPage();
    update();
}

// Called from Prepare and done, so a drag that was cut short by closing the dialog does not carry
// into the next showing. The margins are left untouched.
void TPreviewPaintBox::CancelDrag() {
    dragging_ = false;
    onLine_.reset();
    unsetCursor();
}

// ---- form

TFormPreView::TFormPreView(TPrintService& service, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      service_(service) {
    setObjectName(QStringLiteral("FormPreView"));
    auto* toolBar = new QWidget(this);
    toolBar->setFixedHeight(kToolBarHeight);
    sbPrint = MakeButton(toolBar, "sbPrint", "print", false);
    sbLandscape = MakeButton(toolBar, "sbLandscape", "landscape", true);
    sbPortret = MakeButton(toolBar, "sbPortret", "portrait", true);
    sbZoomOut = MakeButton(toolBar, "sbZoomOut", "zoomout", true);
    sbZoomIn = MakeButton(toolBar, "sbZoomIn", "zoomin", true);
    sbSetGap = MakeButton(toolBar, "sbSetGap", "margins", false);
    // Buttons of a pair overlap by one pixel; groups are set apart.
    int x = 4;
    for (QToolButton* group : {sbPrint, sbLandscape, sbZoomOut, sbSetGap}) {
        group->move(x, 3);
        x += kButtonSize + 8;
        if (group == sbLandscape || group == sbZoomOut) {
            QToolButton* second = group == sbLandscape ? sbPortret : sbZoomIn;
            second->move(group->x() + kButtonSize - 1, 3);
            x += kButtonSize - 1;
        }
    }
    // A QButtonGroup is exclusive by default, so each checkable pair acts like radio buttons. The
    // ids are the enum values, so idClicked converts straight back to PageOrientation.
    orientationGroup_ = new QButtonGroup(this);
    orientationGroup_->addButton(sbPortret, int(PageOrientation::Portrait));
    orientationGroup_->addButton(sbLandscape, int(PageOrientation::Landscape));
    zoomGroup_ = new QButtonGroup(this);
    // Id 1 means the whole page, and the lambda below tests for exactly that.
    zoomGroup_->addButton(sbZoomOut, 1);
    zoomGroup_->addButton(sbZoomIn, 0);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // Not resizable, because LayoutPage sets content_'s size itself, and that size is what gives
    // the scrolling range.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    content_ = new QWidget;
    content_->setAutoFillBackground(false);
    // A zero-size marker that LayoutPage moves to the far corner the scrolling range must reach.
    Low = new QLabel(content_);
    Low->setObjectName(QStringLiteral("Low"));
    Low->resize(0, 0);
    Border = new QFrame(content_);
    Border->setObjectName(QStringLiteral("Border"));
    Border->setFrameStyle(QFrame::Box | QFrame::Plain);
    Border->setLineWidth(kBorderWidth);
    Paper = new QFrame(content_);
    Paper->setObjectName(QStringLiteral("Paper"));
    Paper->setFrameStyle(QFrame::Box | QFrame::Plain);
    Paper->setLineWidth(1);
    // In a plain frame the lines take the WindowText colour, so the paper gets a dark grey edge on
    // a white fill.
    QPalette white = Paper->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::darkGray);
    Paper->setPalette(white);
    Paper->setAutoFillBackground(true);
    // The 1-pixel layout margins keep the paint box just inside the paper's 1-pixel frame, so it
    // is two pixels smaller than the paper both ways.
    PaintBox = new TPreviewPaintBox(*this, Paper);
    auto* paperLayout = new QVBoxLayout(Paper);
    paperLayout->setContentsMargins(1, 1, 1, 1);
    paperLayout->addWidget(PaintBox);
    // The scroll area takes ownership of content_ here.
    ScrollBox->setWidget(content_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(ScrollBox, 1);

    connect(sbPrint, &QToolButton::clicked, this, &TFormPreView::PrintPage);
    connect(sbSetGap, &QToolButton::clicked, this, &TFormPreView::EditMargins);
    connect(orientationGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { SetOrientation(static_cast<PageOrientation>(id)); });
    connect(zoomGroup_, &QButtonGroup::idClicked, this, [this](int id) { SetWholePage(id == 1); });

    resize(400, 400 + kToolBarHeight);
    SetHelpContext(*this, kHelpTopic);
    // The texts and the initial checked states are set before the first showing.
    ApplyTexts();
    SyncButtons();
}

void TFormPreView::ApplyTexts() {
    setWindowTitle(LoadText(txt::PreviewTitle));
    SetHint(sbPrint, txt::PreviewPrintHint);
    SetHint(sbLandscape, txt::PreviewLandscapeHint);
    SetHint(sbPortret, txt::PreviewPortraitHint);
    SetHint(sbZoomOut, txt::PreviewZoomOutHint);
    SetHint(sbZoomIn, txt::PreviewZoomInHint);
    SetHint(sbSetGap, txt::PreviewMarginsHint);
}

void TFormPreView::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

TPageInches TFormPreView::Page() const {
    // Zero sizes mean the printer could not tell. InchesToFraction then treats every margin as a
    // tenth of the page.
    return service_.PageInches(service_.Setup().Orientation);
}

// Called even when a change was refused, so a button clicked while busy flips back to the state
// actually in force.
void TFormPreView::SyncButtons() {
    const bool landscape = service_.Setup().Orientation == PageOrientation::Landscape;
    sbLandscape->setChecked(landscape);
    sbPortret->setChecked(!landscape);
    sbZoomOut->setChecked(wholePage_);
    sbZoomIn->setChecked(!wholePage_);
}

void TFormPreView::Prepare(const DrawProc& draw) {
    draw_ = draw;
    PaintBox->CancelDrag();
    SyncButtons();
    LayoutPage();
    PaintBox->update();
}

void TFormPreView::Execute(const DrawProc& draw) {
    if (service_.Busy()) return;
    Prepare(draw);
    // The dialog is centred on the primary screen only when it is not already visible.
    if (QScreen* screen = QApplication::primaryScreen(); screen && !isVisible())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void TFormPreView::done(int result) {
    PaintBox->CancelDrag();
    // Clearing the procedure also makes PrintPage do nothing and stops paintEvent from calling it.
    draw_ = {}; // the drawing belongs to a window that may go away
    QDialog::done(result);
}

void TFormPreView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The viewport size changes with the dialog, and the layout depends on it.
    LayoutPage();
}

void TFormPreView::LayoutPage() {
    if (service_.Busy()) return;
    // The border is hidden while the paper moves and is shown again once both are placed.
    Border->hide();
    const QSize viewport = ScrollBox->viewport()->size();
    const double dpiX = PaintBox->logicalDpiX();
    const double dpiY = PaintBox->logicalDpiY();
    TPaperLayout layout;
    if (wholePage_) {
        layout = WholePageLayout(viewport, Page(), dpiX, dpiY);
    } else {
        // The closer view starts scrolled to the top-left corner.
        ScrollBox->horizontalScrollBar()->setValue(0);
        ScrollBox->verticalScrollBar()->setValue(0);
        layout = CloserViewLayout(viewport, Page(), dpiX, dpiY);
    }
    // The content reaches Low, so the scrolling range leaves the same margin on both sides.
    content_->resize(std::max(viewport.width(), layout.Low.x()),
                     std::max(viewport.height(), layout.Low.y()));
    Low->move(layout.Low);
    Paper->setGeometry(layout.Paper);
    // The border is 2 pixels larger than the paper on each side, which leaves a 1-pixel gap
    // between the border line and the paper's own frame.
    Border->setGeometry(layout.Paper.adjusted(-kBorderWidth - 1, -kBorderWidth - 1,
                                              kBorderWidth + 1, kBorderWidth + 1));
    Border->show();
    // Lowered so it lies under the paper in stacking order.
    Border->lower();
    PaintBox->update();
}

void TFormPreView::SetWholePage(bool whole) {
    if (!service_.Busy() && whole != wholePage_) {
        wholePage_ = whole;
        LayoutPage();
    }
    SyncButtons();
}

void TFormPreView::SetOrientation(PageOrientation orientation) {
    // The orientation changes Page(), so the paper must be laid out again.
    if (!service_.Busy() && orientation != service_.Setup().Orientation) {
        TPageSetup setup = service_.Setup();
        setup.Orientation = orientation;
        service_.SetSetup(setup);
        LayoutPage();
    }
    SyncButtons();
}

void TFormPreView::EditMargins() {
    // An empty optional (the dialog cancelled) leaves the setup untouched.
    if (const std::optional<TMargins> margins =
            service_.MarginsDialog().Edit(service_.Setup().Margins)) {
        TPageSetup setup = service_.Setup();
        setup.Margins = *margins;
        service_.SetSetup(setup);
        LayoutPage();
    }
}

void TFormPreView::PrintPage() {
    // Prints a one-page list holding the current procedure. Nothing happens before Prepare or
    // after done.
    if (draw_) service_.Print({draw_});
}

} // namespace marv
