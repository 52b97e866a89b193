#pragma once
// Printing for the whole run: the printer, the page setup (margins and orientation, kept from
// one preview or print to the next), the one print preview with its margins dialog, and the
// commands that print result windows, graph panels and text.
#include "shell/core/font_rec.h"
#include "windows/printing/page_printer.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QFont;
class QPrinter;
class QWidget;

namespace marv {

class IPrintDialogs;
class TFormPercentGap;
class TFormPreView;
class TGrphControl;

class TPrintService {
public:
    explicit TPrintService(IPrintDialogs& dialogs);
    ~TPrintService();
    TPrintService(const TPrintService&) = delete;
    TPrintService& operator=(const TPrintService&) = delete;

    // The main window's commands. A window that cannot draw itself is left out.
    void PreviewWindow(QWidget* window);               // File > Preview
    void PrintWindows(const QList<QWidget*>& windows); // File > Print, Print all: a page each
    void SetupPrinter();                               // File > Printer setup

    // The graph panels' popup commands: the panel's graph alone on the page.
    void PreviewPanel(const TGrphControl& panel);
    void PrintPanel(const TGrphControl& panel);
    // Gives every graph panel without handlers of its own these two commands.
    void InstallPanelCommands();

    // Shows the preview of one page drawn by the procedure (modal).
    void Preview(const DrawProc& draw);
    // Asks where the job goes and prints a page per procedure; false when cancelled or failed
    // (the failure has been shown).
    bool Print(const QList<DrawProc>& pages);
    // Prints lines of text in the font, page after page; failures travel on as
    // std::runtime_error with the "Can't print" text.
    bool PrintText(const QStringList& lines, const QFont& font);

    // Margins and orientation in force.
    const TPageSetup& Setup() const { return setup_; }
    void SetSetup(const TPageSetup& setup);
    // The paper size in inches of the printer's paper in an orientation.
    TPageInches PageInches(PageOrientation orientation) const;
    bool Busy() const { return busy_; }

    QPrinter& Printer() { return *printer_; }
    TFormPreView& PreviewForm() { return *preview_; }
    TFormPercentGap& MarginsDialog() { return *gap_; }

    // The windows follow the program's language and font, and belong to the main window.
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);
    void SetParent(QWidget* parent);

private:
    // Runs a document on the chosen target; false when cancelled.
    bool Run(const PaintDocument& paint);

    IPrintDialogs& dialogs_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<TFormPercentGap> gap_;
    std::unique_ptr<TFormPreView> preview_;
    TPageSetup setup_;
    bool busy_ = false;
    bool panelCommands_ = false;
};

// A window's drawing procedure, or an empty one when the window cannot draw itself.
DrawProc DrawProcOf(QWidget* window);

} // namespace marv
