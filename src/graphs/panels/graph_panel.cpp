/*
 * Implements the graph panel and its drawing surface, along with the program-wide default services
 * and printing handlers that panels fall back on. SetGraph stores the caller-owned options and
 * data and calls Rebuild, which asks the panel's graph model for a picture sized to the surface.
 * The surface caches that picture as a pixmap for each size and paints the panel's overlay over
 * it. Mouse moves map surface pixels to picture pixels for the value readout. Each popup command
 * goes to the panel's own handler first, then to its services or the defaults, and items are
 * enabled only when they can run.
 */
#include "graphs/panels/graph_panel.h"

#include "graphs/panels/panel_math.h"
#include "graphs/panels/picture_menu.h"
#include "graphs/picture/picture_exporter.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>

namespace marv {

namespace {

// A function-local static is created on first use, so defaults can be installed before any panel
// exists, whatever the order of static initialisation.
TPanelServices& DefaultServicesStore() {
    static TPanelServices services;
    return services;
}

TPanelPrinting& PanelPrintingStore() {
    static TPanelPrinting printing;
    return printing;
}

} // namespace

void SetPanelPrinting(const TPanelPrinting& printing) {
    // Panels read this store each time a command runs, so a later call also affects panels that
    // already exist.
    PanelPrintingStore() = printing;
}
const TPanelPrinting& PanelPrinting() {
    return PanelPrintingStore();
}

void SetDefaultPanelServices(const TPanelServices& services) {
    // Services() reads these defaults on every call, so replacing them also affects panels that
    // already exist.
    DefaultServicesStore() = services;
}
const TPanelServices& DefaultPanelServices() {
    return DefaultServicesStore();
}

// ---- surface

TGraphSurface::TGraphSurface(TGrphControl& panel) : QWidget(&panel), panel_(panel) {
    // Mouse tracking delivers moves without a pressed button, so the readout hint follows the
    // cursor.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The cached pixmap covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGraphSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF target(0, 0, width(), height());
    // The picture is replayed once per size into a cached pixmap; repaints (the running
    // point's steps among them) only copy it.
    const qreal dpr = devicePixelRatioF();
    // The cache is sized in device pixels: a 400 x 300 surface at ratio 2 gets an 800 x 600
    // pixmap.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    // A size change, or the null pixmap left by InvalidateCache, forces the picture to be
    // replayed.
    if (cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::white);
        if (!panel_.picture_.IsEmpty()) {
            QPainter p(&cache_);
            panel_.picture_.Draw(p, target);
        }
    }
    painter.drawPixmap(0, 0, cache_);
    // The overlay is painted on every repaint over the cache, so it can change without a rebuild.
    panel_.PaintOverlay(painter, target);
}

void TGraphSurface::mouseMoveEvent(QMouseEvent* event) {
    const QString text = panel_.ReadoutAt(event->position().toPoint());
    setToolTip(text);
    // A tooltip that is already showing is moved and updated so it follows the mouse; otherwise
    // the new tooltip text waits for the next hover.
    if (QToolTip::isVisible()) QToolTip::showText(event->globalPosition().toPoint(), text, this);
    QWidget::mouseMoveEvent(event);
}

void TGraphSurface::contextMenuEvent(QContextMenuEvent* event) {
    panel_.PopupMenu().popup(event->globalPos());
}

// ---- panel

TGrphControl::TGrphControl(QWidget* owner) : QFrame(owner) {
    // The panel stays hidden until the first SetGraph shows it.
    hide();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    surface_ = new TGraphSurface(*this);
    // Stretch 1 gives the surface all the room that the bottom strips, added with stretch 0, leave
    // free.
    layout->addWidget(surface_, 1);
    CreateMenu();
}

TGrphControl::~TGrphControl() = default;

void TGrphControl::CreateMenu() {
    menu_ = new QMenu(this);
    ActData = AddHintedItem(menu_, txt::PopupData, txt::PopupDataHint);
    menu_->addSeparator();
    ActSaveData = AddHintedItem(menu_, txt::PopupSaveData, txt::PopupSaveDataHint);
    const TPictureMenuItems pictures = AddPictureMenuItems(menu_);
    ActSaveWmf = pictures.SaveWmf;
    ActSaveBmp = pictures.SaveBmp;
    ActSaveSvg = pictures.SaveSvg;
    ActSavePng = pictures.SavePng;
    ActCopyWmf = pictures.CopyWmf;
    ActCopyBmp = pictures.CopyBmp;
    QMenu* save = pictures.Save;
    QMenu* copy = pictures.Copy;
    menu_->addSeparator();
    ActPreview = AddHintedItem(menu_, txt::PopupPreview, txt::PopupPreviewHint);
    ActPrint = AddHintedItem(menu_, txt::PopupPrint, txt::PopupPrintHint);

    connect(ActData, &QAction::triggered, this, [this] {
        // A panel's own handler takes precedence and ends the command.
        if (onData_) return onData_(*this);
        // Without options or data there is nothing to show, so the command does nothing.
        if (IGraphDataCommands* data = Services().Data; data && options_ && data_)
            data->ViewGraphData(*options_, *data_);
    });
    connect(ActSaveData, &QAction::triggered, this, [this] {
        if (onSaveData_) return onSaveData_(*this);
        if (IGraphDataCommands* data = Services().Data; data && options_ && data_)
            data->SaveGraphData(*options_, *data_, TPictureExporter::GraphName(Legends()));
    });
    connect(ActPreview, &QAction::triggered, this, [this] {
        if (onPreview_) return onPreview_(*this);
        if (PanelPrinting().Preview) PanelPrinting().Preview(*this);
    });
    connect(ActPrint, &QAction::triggered, this, [this] {
        if (onPrint_) return onPrint_(*this);
        if (PanelPrinting().Print) PanelPrinting().Print(*this);
    });
    ConnectPictureCommands(pictures, this, [this](TPictureCommand command) {
        // Exports always use the current picture and legends and the panel's resolved services.
        RunPictureCommand(command, picture_, Legends(), Services());
    });

    // A popup menu is a window of its own, so the hints of its items are handed to the panel,
    // from where they travel up to the main window's status line.
    for (QMenu* m : {menu_, save, copy}) {
        connect(m, &QMenu::hovered, this, [this](QAction* a) { ShowStatusTip(a->statusTip()); });
    }
    // Clears the status line when the menu closes.
    connect(menu_, &QMenu::aboutToHide, this, [this] { ShowStatusTip(QString()); });

    // Items are enabled when they can work: exports need a picture and their services, the
    // data and printing commands a handler.
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        const TPanelServices s = Services();
        // Saving needs both file dialogs and a report, while copying needs only a report.
        const bool canExport = !picture_.IsEmpty() && s.Dialogs && s.Report;
        for (QAction* a : {ActSaveWmf, ActSaveBmp, ActSaveSvg, ActSavePng})
            a->setEnabled(canExport);
        for (QAction* a : {ActCopyWmf, ActCopyBmp})
            a->setEnabled(!picture_.IsEmpty() && s.Report);
        const bool hasData = options_ && data_;
        ActData->setEnabled((onData_ || s.Data) && hasData);
        ActSaveData->setEnabled((onSaveData_ || s.Data) && hasData);
        const TPanelPrinting& printing = PanelPrinting();
        ActPreview->setEnabled((onPreview_ || printing.Preview) && !picture_.IsEmpty());
        ActPrint->setEnabled((onPrint_ || printing.Print) && !picture_.IsEmpty());
    });
    // Nothing is loaded at this point, so every item starts disabled until the menu is next about
    // to show.
    emit menu_->aboutToShow(); // the initial state
}

void TGrphControl::ShowStatusTip(const QString& text) {
    QStatusTipEvent tip(text);
    // The event is sent synchronously to the panel itself; Qt passes a status tip the panel does
    // not handle on to its parents.
    QCoreApplication::sendEvent(this, &tip);
}

TPanelServices TGrphControl::Services() const {
    // Each unset service is filled from the defaults on its own, so a panel may override just one
    // of them.
    TPanelServices s = services_;
    if (!s.Dialogs) s.Dialogs = DefaultPanelServices().Dialogs;
    if (!s.Report) s.Report = DefaultPanelServices().Report;
    if (!s.Data) s.Data = DefaultPanelServices().Data;
    return s;
}

void TGrphControl::SetDataHandler(std::function<void(TGrphControl&)> h) {
    onData_ = std::move(h);
}
void TGrphControl::SetSaveDataHandler(std::function<void(TGrphControl&)> h) {
    onSaveData_ = std::move(h);
}
void TGrphControl::SetPreviewHandler(std::function<void(TGrphControl&)> h) {
    onPreview_ = std::move(h);
}
void TGrphControl::SetPrintHandler(std::function<void(TGrphControl&)> h) {
    onPrint_ = std::move(h);
}

QStringList TGrphControl::Legends() const {
    QStringList legends;
    if (!options_) return legends;
    // NumFunc is clamped to 1..2, so even a NumFunc of 0 yields curve 1's legend.
    for (int i = 1; i <= std::clamp<int>(options_->NumFunc, 1, 2); ++i)
        legends << options_->Curve(i).LegFunc;
    return legends;
}

void TGrphControl::SetGraph(TGraphOptions* options, const TSeriesView* data, bool) {
    show();
    // The surface takes its size before the build, also when the panel was resized while its
    // window was hidden (no resize event has reached the layout then).
    if (layout()) {
        // Forcing the layout now gives the surface its size before Rebuild reads its width and
        // height.
        layout()->invalidate();
        layout()->activate();
    }
    options_ = options;
    data_ = data;
    Rebuild();
    // Without both options and data, the widths from the last build are kept.
    if (!options_ || !data_) return;
    UsedWidthLegY = graphic_->LegYWidth();
    UsedWidthLegBox = graphic_->LegBoxWidth();
}

void TGrphControl::Rebuild() {
    // A panel with no model, or with no options or data, keeps its last picture.
    if (!options_ || !data_ || !graphic_) return;
    picture_ = graphic_->BuildPicture(QRect(0, 0, surface_->width(), surface_->height()), *options_,
                                      *data_);
    // The cached pixmap still holds the old picture, so it must be dropped before the repaint.
    surface_->InvalidateCache();
    surface_->update();
}

void TGrphControl::PaintOverlay(QPainter&, const QRectF&) {}

void TGrphControl::AddBottomStrip(QWidget* strip) {
    // The constructor installs a QVBoxLayout, so this cast holds; stretch 0 keeps a strip at its
    // natural height.
    static_cast<QVBoxLayout*>(layout())->addWidget(strip, 0);
}

QString TGrphControl::ReadoutAt(QPoint p) const {
    if (!options_ || picture_.IsEmpty() || surface_->width() <= 0 || surface_->height() <= 0)
        return {};
    // Surface pixels to picture pixels (they differ only while the panel is stretched).
    const QPoint q(p.x() * picture_.Width() / surface_->width(),
                   p.y() * picture_.Height() / surface_->height());
    return ReadoutText(*graphic_, *options_, q);
}

void TGrphControl::DrawInRect(QPainter& painter, const QRect& rect) const {
    // The surface's aspect ratio is fitted into rect; a surface with no area gives a null
    // rectangle and nothing is drawn.
    const QRect fit = FitDrawRect(surface_->size(), rect);
    if (fit.isNull() || picture_.IsEmpty()) return;
    picture_.Draw(painter, QRectF(fit));
}

} // namespace marv
