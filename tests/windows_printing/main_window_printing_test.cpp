// The main window's Preview, Print and Print all wired to the print service the way the
// program wires them: the active window alone, or every window that is not minimised.
#include "../shell_dialogs/modal_driver.h"
#include "pdf_pages.h"

#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/main_window.h"
#include "stages/preset_stage_dialogs.h"
#include "windows/printing/form_preview.h"
#include "windows/printing/print_dialogs.h"
#include "windows/printing/print_service.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using namespace marv;

namespace {

// Print targets scripted as PDF files. Each print request takes the next queued path, and an empty
// queue answers as a cancelled printer dialog.
class PdfTargets : public IPrintDialogs {
public:
    std::optional<TPrintTarget> ChooseTarget(QPrinter&) override {
        if (Paths.empty()) return std::nullopt;
        const QString path = Paths.front();
        Paths.pop_front();
        return TPrintTarget{path};
    }
    // Only counts printer setups, so the test can check the menu command reached the service.
    void SetupPrinter(QPrinter&) override { ++Setups; }
    std::deque<QString> Paths;
    int Setups = 0;
};

// A child window that paints its whole print rectangle in one colour, so a page's colour tells
// which window was printed.
class ColourWindow : public QWidget, public IDrawInRect {
public:
    explicit ColourWindow(QColor colour) : colour_(colour) {}
    // The rectangle is filled completely, so any sample point inside the printed area has the
    // window's colour.
    void DrawInRect(QPainter& painter, const QRect& rect) override {
        painter.fillRect(rect, colour_);
    }

private:
    QColor colour_;
};

// The source-format dialog and the variable chooser are both answered with refusals.
struct NoFormat : ISourceFormatDialog {
    bool Ask(const QString&, SourceFormat&) override { return false; }
};
struct NoChoice : IVariableChooser {
    int ChooseVariable(const QStringList&) override { return -1; }
};

} // namespace

// Three child windows: blue, then red minimised, then green active. Print must give one green
// page; Print all must give blue and green pages in window order, leaving the red one out.
TEST(MainWindowPrinting, PrintPrintAllAndPreviewOfTheChildWindows) {
    SetLanguage(Language::English);
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    NoFormat format;
    NoChoice chooser;
    PdfTargets targets;
    TPrintService printing(targets);
    TSession session;
    MainWindowDeps deps;
    deps.files = &files;
    deps.sourceFormat = &format;
    deps.chooser = &chooser;
    // The main window's commands reach the print service only through these three callbacks.
    deps.preview = [&](QWidget* child) { printing.PreviewWindow(child); };
    deps.print = [&](const QList<QWidget*>& children) { printing.PrintWindows(children); };
    deps.printerSetup = [&] { printing.SetupPrinter(); };
    TPresetStageDialogs stages;
    deps.stageDialogs = &stages;
    TFormMain window(session, deps);
    window.resize(900, 600);
    window.show();
    const QColor colours[] = {Qt::blue, Qt::red, Qt::green};
    QList<QMdiSubWindow*> subs;
    for (const QColor& colour : colours) {
        subs << window.mdiArea()->addSubWindow(new ColourWindow(colour));
        subs.last()->setWindowTitle(colour.name());
        subs.last()->show();
    }
    // The red window is minimised before the green one is activated, so the active window is not
    // the one left out.
    subs[1]->showMinimized();
    window.mdiArea()->setActiveSubWindow(subs[2]);
    QApplication::processEvents();

    QTemporaryDir dir;
    const QString one = dir.filePath("one.pdf");
    const QString all = dir.filePath("all.pdf");
    targets.Paths = {one, all};
    // Each command takes the next queued path, so Print writes one.pdf and Print all writes
    // all.pdf.
    window.action("miPrint")->trigger();
    window.action("miPrintAll")->trigger();
    const QList<QImage> active = test::PdfPages(one, 30);
    ASSERT_EQ(active.size(), 1) << "pdftoppm (poppler-utils) must be installed";
    // The page is sampled at a single point, taken to lie inside the printed window's rectangle.
    EXPECT_EQ(active[0].pixelColor(120, 150), QColor(Qt::green));
    const QList<QImage> pages = test::PdfPages(all, 30);
    ASSERT_EQ(pages.size(), 2); // the minimised red window is left out
    EXPECT_EQ(pages[0].pixelColor(120, 150), QColor(Qt::blue));
    EXPECT_EQ(pages[1].pixelColor(120, 150), QColor(Qt::green));

    bool previewed = false;
    // When the modal preview opens, the hook records whether it was given a draw method and then
    // closes it, so trigger() returns.
    auto shown = test::WhenShown(test::ModalOf<TFormPreView>(), [&](QWidget* w) {
        previewed = bool(static_cast<TFormPreView*>(w)->DrawMethod());
        w->close();
    });
    window.action("miPreview")->trigger();
    EXPECT_TRUE(*shown && previewed);
    window.action("miSetupPrn")->trigger();
    EXPECT_EQ(targets.Setups, 1);
    // No message was shown by any of the four commands.
    EXPECT_TRUE(messages.shown.isEmpty());
}
