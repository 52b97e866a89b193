// The print service, the preview and the margins dialog, offscreen: what reaches the PDF file
// of a scripted print target, the preview's paper and margin lines, dragging a line, and the
// margins dialog's units, defaults and refusals.
#include "../shell_dialogs/modal_driver.h"
#include "pdf_pages.h"
#include "shown_graph.h"

#include "graphs/panels/line_graph_panel.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/menu_merge.h"
#include "windows/printing/form_percent_gap.h"
#include "windows/printing/form_preview.h"
#include "windows/printing/print_dialogs.h"
#include "windows/printing/print_service.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

using namespace marv;
using marv::test::InkBounds;
using marv::test::PdfPages;

namespace {

// Print targets from a queue: a PDF path, or a cancel when none is left.
class ScriptedPrintDialogs : public IPrintDialogs {
public:
    std::optional<TPrintTarget> ChooseTarget(QPrinter&) override {
        ++Asked;
        if (Paths.empty()) return std::nullopt;
        const QString path = Paths.front();
        Paths.pop_front();
        return TPrintTarget{path};
    }
    void SetupPrinter(QPrinter& printer) override {
        if (SetupLandscape) printer.setPageOrientation(QPageLayout::Landscape);
    }
    std::deque<QString> Paths;
    int Asked = 0;
    bool SetupLandscape = false;
};

// A window that draws itself: its colour over the whole rectangle.
class ColourWindow : public QWidget, public IDrawInRect {
public:
    explicit ColourWindow(QColor colour) : colour_(colour) {}
    void DrawInRect(QPainter& painter, const QRect& rect) override {
        painter.fillRect(rect, colour_);
    }

private:
    QColor colour_;
};

class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        SetLanguage(Language::English);
        ASSERT_TRUE(dir.isValid());
        // The page arithmetic is checked against a letter page.
        service.Printer().setPageSize(QPageSize(QPageSize::Letter));
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    ScriptedPrintDialogs dialogs;
    TPrintService service{dialogs};
    ScriptedMessages messages;
};

} // namespace

TEST_F(Printing, PrintAllIsOneJobWithAPageForEveryWindowThatDraws) {
    ColourWindow blue(Qt::blue), red(Qt::red);
    QWidget plain; // cannot draw itself: left out
    const QString pdf = Path("all.pdf");
    dialogs.Paths = {pdf};
    service.PrintWindows({&blue, &plain, &red});
    EXPECT_EQ(dialogs.Asked, 1);
    const QList<QImage> pages = PdfPages(pdf, 50);
    ASSERT_EQ(pages.size(), 2) << "pdftoppm (poppler-utils) must be installed";
    EXPECT_EQ(pages[0].pixelColor(200, 200), QColor(Qt::blue));
    EXPECT_EQ(pages[1].pixelColor(200, 200), QColor(Qt::red));
    EXPECT_TRUE(messages.shown.isEmpty());

    // Cancelled: no job, no file.
    service.PrintWindows({&blue});
    EXPECT_EQ(dialogs.Asked, 2);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}, QDir::Files), QStringList{"all.pdf"});
}

TEST_F(Printing, ABadPathIsShownAndLeavesNoFile) {
    ColourWindow blue(Qt::blue);
    dialogs.Paths = {Path("missing/out.pdf")};
    service.PrintWindows({&blue});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Can't write the file "));
    EXPECT_EQ(messages.shown[0].kind, int(MsgError));
    EXPECT_TRUE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Landscape chosen in the preview stays in force for a later print without the preview, and
// the margins set there too.
TEST_F(Printing, OrientationAndMarginsChosenInThePreviewAreKept) {
    TFormPreView& preview = service.PreviewForm();
    ColourWindow blue(Qt::blue);
    auto shown = test::WhenShown(test::ModalOf<TFormPreView>(), [&](QWidget*) {
        EXPECT_TRUE(preview.sbPortret->isChecked());
        preview.sbLandscape->click();
        EXPECT_TRUE(preview.sbLandscape->isChecked());
        EXPECT_FALSE(preview.sbPortret->isChecked());
        // The paper is wider than high now.
        EXPECT_GT(preview.Paper->width(), preview.Paper->height());
        preview.close();
    });
    service.PreviewWindow(&blue);
    ASSERT_TRUE(*shown);
    EXPECT_EQ(service.Setup().Orientation, PageOrientation::Landscape);

    service.SetSetup({TMargins{2.0, 1.0, 1.0, 1.0}, service.Setup().Orientation});
    const QString pdf = Path("landscape.pdf");
    dialogs.Paths = {pdf};
    service.PrintWindows({&blue});
    const QList<QImage> pages = PdfPages(pdf, 50);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].size(), QSize(550, 425)); // letter, landscape
    const QRect ink = InkBounds(pages[0]);
    EXPECT_NEAR(ink.left(), 100, 1);
    EXPECT_NEAR(ink.right(), 499, 1);

    // The printer setup turns the page back; the next preview opens with it.
    service.SetupPrinter();
    EXPECT_EQ(service.Setup().Orientation, PageOrientation::Landscape);
    dialogs.SetupLandscape = false;
    service.Printer().setPageOrientation(QPageLayout::Portrait);
    service.SetupPrinter();
    EXPECT_EQ(service.Setup().Orientation, PageOrientation::Portrait);
}

TEST_F(Printing, PreviewPaperAndMarginLines) {
    TFormPreView& preview = service.PreviewForm();
    int draws = 0;
    QRect drawnInto;
    preview.resize(700, 500);
    preview.show();
    preview.Prepare([&](QPainter&, const QRect& rect) {
        ++draws;
        drawnInto = rect;
    });
    QTest::qWait(20);
    const QSize viewport = preview.ScrollBox->viewport()->size();
    const double dpi = preview.PaintBox->logicalDpiX();
    // The whole page: its height is the viewport's less 40, centred.
    const int w = int(8.5 * dpi) + 1, h = int(11 * dpi) + 1;
    const double k =
        std::min(double(viewport.height() - 40) / h, double(viewport.width() - 40) / w);
    EXPECT_EQ(preview.Paper->size(), QSize(int(w * k) + 1, int(h * k) + 1));
    EXPECT_EQ(preview.Paper->x(), (viewport.width() - preview.Paper->width()) / 2);
    EXPECT_TRUE(preview.Border->isVisible());
    EXPECT_TRUE(preview.Border->geometry().contains(preview.Paper->geometry()));

    // The drawing goes into the rectangle inside the default margins of the paint box.
    preview.PaintBox->repaint();
    EXPECT_GT(draws, 0);
    const QSize box = preview.PaintBox->size();
    EXPECT_EQ(drawnInto, QRect(int(box.width() / 8.5), int(box.height() / 11.0),
                               int(box.width() * 7.5 / 8.5) - int(box.width() / 8.5),
                               int(box.height() * 10 / 11.0) - int(box.height() / 11.0)));
    // The closer view scrolls: two thirds of the real page.
    preview.sbZoomIn->click();
    EXPECT_FALSE(preview.WholePage());
    EXPECT_EQ(preview.Paper->size(),
              QSize(int(8.5 * 2 / 3 * dpi) + 1, int(11.0 * 2 / 3 * dpi) + 1));
    EXPECT_GE(preview.Paper->y(), 20);
    EXPECT_EQ(preview.Low->pos(), QPoint(2 * preview.Paper->x() + preview.Paper->width(),
                                         2 * preview.Paper->y() + preview.Paper->height()));
    preview.sbZoomOut->click();
    EXPECT_TRUE(preview.WholePage());
    preview.hide();
}

TEST_F(Printing, DraggingTheLeftLineStopsBeforeTheRightOne) {
    TFormPreView& preview = service.PreviewForm();
    preview.resize(700, 700);
    preview.show();
    preview.Prepare([](QPainter&, const QRect&) {});
    QTest::qWait(20);
    TPreviewPaintBox* box = preview.PaintBox;
    const TMarginLines lines = box->Lines();
    const QPoint onLeft(lines.Left + 1, box->height() / 2);
    QTest::mouseMove(box, onLeft);
    ASSERT_EQ(box->LineUnderPointer(), MarginSide::Left);
    EXPECT_EQ(box->cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(box, Qt::LeftButton, {}, onLeft);
    ASSERT_TRUE(box->Dragging());
    EXPECT_EQ(box->DragPosition().x(), lines.Left); // the drag starts on the line itself
    QMouseEvent move(QEvent::MouseMove, QPointF(box->width() - 2, box->height() / 2),
                     box->mapToGlobal(QPointF(box->width() - 2, box->height() / 2)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &move);
    EXPECT_EQ(box->DragPosition().x(), lines.Right - 2);
    QTest::mouseRelease(box, Qt::LeftButton, {}, box->DragPosition());
    EXPECT_FALSE(box->Dragging());
    const TMargins m = service.Setup().Margins;
    EXPECT_NEAR(m.Left, double(lines.Right - 2) / box->width() * 8.5, 1e-9);
    EXPECT_LT(m.Left + m.Right, 8.5);
    EXPECT_DOUBLE_EQ(m.Right, 1.0);

    // The top line, dragged up, moves the top margin.
    const int topBefore = box->Lines().Top;
    QTest::mouseMove(box, QPoint(box->width() / 2, topBefore));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() / 2, topBefore));
    QMouseEvent up(QEvent::MouseMove, QPointF(box->width() / 2, 10),
                   box->mapToGlobal(QPointF(box->width() / 2, 10)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(box, &up);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() / 2, 10));
    EXPECT_NEAR(service.Setup().Margins.Top, 10.0 / box->height() * 11.0, 1e-9);
    preview.hide();
}

TEST_F(Printing, MarginsDialogUnitsDefaultsAndRefusals) {
    TFormPercentGap& gap = service.MarginsDialog();
    gap.Load(TMargins{});
    EXPECT_EQ(gap.Ed_Left->text(), "1.00"); // inches when the program starts
    gap.RGr_Units[0]->click();
    for (QLineEdit* e : {gap.Ed_Left, gap.Ed_Top, gap.Ed_Right, gap.Ed_Bottom})
        EXPECT_EQ(e->text(), "25.40");
    gap.Ed_Top->setText("12.7");
    gap.RGr_Units[2]->click(); // back to inches: two decimals
    EXPECT_EQ(gap.Ed_Top->text(), "0.50");
    gap.RGr_Units[1]->click();
    EXPECT_EQ(gap.Ed_Top->text(), "1.27");
    EXPECT_EQ(gap.Unit(), MarginUnit::Centimetres);

    // A field that is not a number: the message, the dialog stays, the unit does not change.
    gap.Ed_Right->setText("1,5x");
    gap.RGr_Units[0]->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Number is wrong :   <1,5x>");
    EXPECT_EQ(gap.Unit(), MarginUnit::Centimetres);
    EXPECT_TRUE(gap.RGr_Units[1]->isChecked());
    EXPECT_EQ(gap.Ed_Left->text(), "2.54");
    gap.bOk->click();
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_NE(gap.result(), int(QDialog::Accepted));
    gap.Ed_Right->setText("-1");
    gap.bOk->click();
    EXPECT_EQ(messages.shown.last().text, "A margin cannot be negative :   <-1>");

    // Default: one inch in the unit shown; OK gives inches (a comma is read as the point).
    gap.bDefault->click();
    EXPECT_EQ(gap.Ed_Bottom->text(), "2.54");
    gap.Ed_Left->setText("5,08");
    gap.bOk->click();
    EXPECT_EQ(gap.result(), int(QDialog::Accepted));
    EXPECT_NEAR(gap.Margins().Left, 2.0, 1e-12);
    EXPECT_NEAR(gap.Margins().Bottom, 1.0, 1e-12);
}

// The margins button of the preview opens the dialog; OK lays the page out with the margins.
TEST_F(Printing, MarginsFromThePreviewsButton) {
    TFormPreView& preview = service.PreviewForm();
    preview.show();
    auto done = test::WhenShown(test::ModalOf<TFormPercentGap>(), [](QWidget* w) {
        auto* gap = static_cast<TFormPercentGap*>(w);
        gap->Ed_Top->setText("2");
        gap->bOk->click();
    });
    preview.sbSetGap->click();
    ASSERT_TRUE(*done);
    EXPECT_DOUBLE_EQ(service.Setup().Margins.Top, 2.0);
    EXPECT_DOUBLE_EQ(service.Setup().Margins.Left, 1.0);
    preview.hide();
}

// The popup items of a graph panel print and preview the panel's own graph.
TEST_F(Printing, GraphPanelsPopupItemsWork) {
    std::vector<double> series;
    for (int i = 0; i < 100; ++i)
        series.push_back(std::cos(i / 8.0));
    test::ShownGraph graph(std::move(series), -1.1, 1.1, QSize(500, 300));
    TGraphicControl1D& panel = graph.Panel();

    service.InstallPanelCommands();
    emit panel.PopupMenu().aboutToShow();
    EXPECT_TRUE(panel.ActPreview->isEnabled());
    EXPECT_TRUE(panel.ActPrint->isEnabled());

    const QString pdf = Path("panel.pdf");
    dialogs.Paths = {pdf};
    panel.ActPrint->trigger();
    const QList<QImage> pages = PdfPages(pdf, 50);
    ASSERT_EQ(pages.size(), 1);
    const QRect ink = InkBounds(pages[0]);
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 49);
    EXPECT_GE(ink.top(), 49);

    bool drew = false;
    auto shown = test::WhenShown(test::ModalOf<TFormPreView>(), [&](QWidget* w) {
        auto* preview = static_cast<TFormPreView*>(w);
        drew = bool(preview->DrawMethod());
        preview->close();
    });
    panel.ActPreview->trigger();
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(drew);
    EXPECT_FALSE(service.PreviewForm().DrawMethod()); // let go of the panel when closed
}

// The preview and the margins dialog speak both languages; the grabs go to SHOTS_DIR for a
// person to look at.
TEST_F(Printing, PreviewInBothLanguages) {
    std::vector<double> series;
    for (int i = 0; i < 300; ++i)
        series.push_back(std::sin(i / 15.0) + 0.3 * std::sin(i / 3.0));
    test::ShownGraph graph(std::move(series), -1.5, 1.5, QSize(600, 400),
                           QStringLiteral("Time series"));
    TGraphicControl1D& panel = graph.Panel();

    struct Case {
        Language language;
        const char* code;
        QString title, landscapeTip, marginsTitle, defaultButton;
    };
    const Case cases[] = {
        {Language::English, "en", "Preview", "Landscape", "Set margins", "Default"},
        {Language::Russian, "ru", "Просмотр перед печатью", "Альбом", "Установка полей отступов",
         "По умолчанию"},
    };
    QDir().mkpath(QStringLiteral(SHOTS_DIR));
    TFormPreView& preview = service.PreviewForm();
    for (const Case& c : cases) {
        SetLanguage(c.language);
        service.ApplyTexts();
        EXPECT_EQ(preview.windowTitle(), c.title);
        EXPECT_EQ(preview.sbLandscape->toolTip(), c.landscapeTip);
        EXPECT_EQ(service.MarginsDialog().windowTitle(), c.marginsTitle);
        EXPECT_EQ(service.MarginsDialog().bDefault->text(), c.defaultButton);
        preview.resize(520, 600);
        preview.show();
        preview.Prepare(
            [&panel](QPainter& painter, const QRect& r) { panel.DrawInRect(painter, r); });
        QTest::qWait(20);
        preview.grab().save(QStringLiteral(SHOTS_DIR "/preview-%1.png").arg(c.code));
        service.MarginsDialog().Load(service.Setup().Margins);
        service.MarginsDialog().grab().save(
            QStringLiteral(SHOTS_DIR "/preview-margins-%1.png").arg(c.code));
        preview.hide();
    }
    SetLanguage(Language::English);
    service.ApplyTexts();
}

// Without a printer the platform's dialogs ask for a PDF file by name.
TEST(PrintDialogs, WithoutAPrinterTheJobGoesIntoANamedPdfFile) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed: the print dialog would be shown";
    SetLanguage(Language::English);
    ScriptedFileDialogs files;
    TQtPrintDialogs dialogs(files);
    QPrinter printer;
    files.Answers = {QStringLiteral("/tmp/out.pdf"), std::nullopt};
    const std::optional<TPrintTarget> chosen = dialogs.ChooseTarget(printer);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->PdfPath, "/tmp/out.pdf");
    ASSERT_EQ(files.Requests.size(), 1);
    EXPECT_EQ(files.Requests[0].defaultSuffix, "pdf");
    EXPECT_EQ(files.Requests[0].filter, "PDF files - (*.pdf)|*.pdf|All files -(*.*)|*.*");
    EXPECT_EQ(files.Requests[0].title, "Print to a PDF file");
    EXPECT_FALSE(dialogs.ChooseTarget(printer).has_value()); // cancelled
}
