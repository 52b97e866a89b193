/*
 * Runs previews and print jobs on one shared printer whose orientation is kept in step with the
 * page setup. Every command resolves to drawing procedures that are then painted by PaintPages or
 * PaintTextPages. Run asks for the target, sets the busy flag and wait cursor for the drawing
 * alone, and sends the job to the printer or to WritePdf. While busy, the preview, setup and print
 * commands return at once.
 */
#include "windows/printing/print_service.h"

#include "graphs/panels/graph_panel.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/menu_merge.h"
#include "windows/printing/form_percent_gap.h"
#include "windows/printing/form_preview.h"
#include "windows/printing/print_dialogs.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <exception>
#include <stdexcept>

namespace marv {
namespace {

// The hourglass for the length of a job, restored however the job ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Set while a job runs: the preview and the print commands do nothing then.
struct BusyFlag {
    bool& flag;
    explicit BusyFlag(bool& f) : flag(f) { flag = true; }
    // This clears the flag on the way out, also when PrintOnPrinter or WritePdf throws, so a
    // failed job does not leave the commands dead.
    ~BusyFlag() { flag = false; }
};

// Ends the painter also when drawing throws, so the job is always closed.
struct PainterEnd {
    QPainter& painter;
    ~PainterEnd() {
        // The painter is ended only if it is still active, so drawing that ends it itself gets no
        // second end.
        if (painter.isActive()) painter.end();
    }
};

// Prints a document on the printer from the paper's edge; "Can't print" when the printer
// cannot be opened.
void PrintOnPrinter(QPrinter& printer, const PaintDocument& paint) {
    // With a full page, the painter's origin is the paper's edge, not the printable area; the
    // margins are left to the painting procedure.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error(LoadText(txt::CantPrint).toStdString());
    PainterEnd end{painter};
    paint(painter, printer);
}

PageOrientation OrientationOf(const QPrinter& printer) {
    // Any orientation other than landscape counts as portrait.
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                        : PageOrientation::Portrait;
}

} // namespace

DrawProc DrawProcOf(QWidget* window) {
    // Only widgets that implement IDrawInRect can be printed. The procedure keeps the raw pointer,
    // so the window must outlive its use.
    auto* drawing = dynamic_cast<IDrawInRect*>(window);
    if (!drawing) return {};
    return [drawing](QPainter& painter, const QRect& rect) { drawing->DrawInRect(painter, rect); };
}

TPrintService::TPrintService(IPrintDialogs& dialogs)
    : dialogs_(dialogs), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      gap_(std::make_unique<TFormPercentGap>()) {
    printer_->setFullPage(true);
    setup_.Orientation = OrientationOf(*printer_);
    // The preview is made in the body, after the printer and the margins dialog exist, because it
    // is handed the whole service.
    preview_ = std::make_unique<TFormPreView>(*this);
}

TPrintService::~TPrintService() {
    if (panelCommands_) SetPanelPrinting({}); // the panels' commands must not outlive this
}

void TPrintService::SetSetup(const TPageSetup& setup) {
    setup_ = setup;
    printer_->setPageOrientation(setup.Orientation == PageOrientation::Landscape
                                     ? QPageLayout::Landscape
                                     : QPageLayout::Portrait);
}

TPageInches TPrintService::PageInches(PageOrientation orientation) const {
    // This works on a copy of the layout, so asking about the other orientation leaves the printer
    // alone; A4 gives about 8.27 x 11.69 in portrait, swapped in landscape.
    QPageLayout layout = printer_->pageLayout();
    layout.setOrientation(orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    const QRectF page = layout.fullRect(QPageLayout::Inch);
    return {page.width(), page.height()};
}

void TPrintService::PreviewWindow(QWidget* window) {
    if (const DrawProc draw = DrawProcOf(window)) Preview(draw);
}

void TPrintService::PrintWindows(const QList<QWidget*>& windows) {
    QList<DrawProc> pages;
    for (QWidget* window : windows)
        if (DrawProc draw = DrawProcOf(window)) pages.append(std::move(draw));
    // When no window can draw itself, no dialog is shown.
    if (!pages.isEmpty()) Print(pages);
}

void TPrintService::PreviewPanel(const TGrphControl& panel) {
    // The panel is captured by reference; this is safe only because the preview is modal and
    // returns before the panel can go.
    Preview([&panel](QPainter& painter, const QRect& rect) { panel.DrawInRect(painter, rect); });
}

void TPrintService::PrintPanel(const TGrphControl& panel) {
    Print({[&panel](QPainter& painter, const QRect& rect) { panel.DrawInRect(painter, rect); }});
}

void TPrintService::InstallPanelCommands() {
    // The flag tells the destructor to withdraw the handlers that capture this.
    panelCommands_ = true;
    SetPanelPrinting({[this](const TGrphControl& panel) { PreviewPanel(panel); },
                      [this](const TGrphControl& panel) { PrintPanel(panel); }});
}

void TPrintService::SetupPrinter() {
    if (busy_) return;
    dialogs_.SetupPrinter(*printer_);
    // The orientation is read back so that the next Run's SetSetup does not turn the user's choice
    // back.
    setup_.Orientation = OrientationOf(*printer_);
}

void TPrintService::Preview(const DrawProc& draw) {
    if (busy_) return;
    // The printer's setup may have changed the orientation since the last preview.
    setup_.Orientation = OrientationOf(*printer_);
    preview_->Execute(draw);
}

bool TPrintService::Run(const PaintDocument& paint) {
    if (busy_) return false;
    // The printer is given the kept orientation before the dialog shows it.
    SetSetup(setup_);
    const std::optional<TPrintTarget> target = dialogs_.ChooseTarget(*printer_);
    if (!target) return false;
    setup_.Orientation = OrientationOf(*printer_); // the print dialog may have turned the page
    // The flag and the cursor start only after the user has answered, so a cancelled dialog never
    // sets them.
    BusyFlag busy(busy_);
    WaitCursor wait;
    if (target->PdfPath.isEmpty())
        PrintOnPrinter(*printer_, paint); // oriented by SetSetup and the dialog
    else
        WritePdf(target->PdfPath, printer_->pageLayout().pageSize(), setup_.Orientation, paint);
    return true;
}

bool TPrintService::Print(const QList<DrawProc>& pages) {
    try {
        return Run([&](QPainter& painter, QPagedPaintDevice& device) {
            PaintPages(painter, device, pages, setup_.Margins);
        });
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TPrintService::PrintText(const QStringList& lines, const QFont& font) {
    // Unlike Print, there is no catch here: the runtime_error reaches the caller.
    return Run([&](QPainter& painter, QPagedPaintDevice& device) {
        PaintTextPages(painter, device, lines, font, setup_.Margins);
    });
}

void TPrintService::ApplyTexts() {
    preview_->ApplyTexts();
    gap_->ApplyTexts();
}

void TPrintService::SetInterfaceFont(const TFontRec& rec) {
    preview_->SetInterfaceFont(rec);
    gap_->SetInterfaceFont(rec);
}

void TPrintService::SetParent(QWidget* parent) {
    // Passing the current window flags keeps the form a separate window; setParent with a parent
    // alone would reset the flags and turn it into a child widget.
    preview_->setParent(parent, preview_->windowFlags());
    gap_->setParent(parent, gap_->windowFlags());
}

} // namespace marv
