// Pages printed into PDF files and read back: a graph lies inside the margins, orientation
// and page count follow the setup, text runs over pages, and failures leave no file behind.
#include "pdf_pages.h"
#include "shown_graph.h"

#include "graphs/panels/line_graph_panel.h"
#include "shell/core/texts.h"
#include "windows/printing/page_printer.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace marv;
using marv::test::InkBounds;
using marv::test::PdfPages;

namespace {

// At 50 dots an inch a margin of one inch is 50 pixels and one of 1.5 inches is 75, so every pixel
// limit below is a margin in inches times 50, less or plus one pixel of rasterising.
constexpr int kDpi = 50; // A4 is 413 x 585 pixels, an inch 50

DrawProc FillWith(QColor color) {
    return [color](QPainter& painter, const QRect& rect) {
        // The fill runs 50 pixels past the rectangle it is given, so its ink shows where the
        // page's clip lies. In the landscape test, that is why the edges land exactly on the
        // one-inch margins.
        painter.fillRect(rect.adjusted(-50, -50, 50, 50), color); // the clip keeps it inside
    };
}

class PagePrinter : public ::testing::Test {
protected:
    void SetUp() override {
        // English texts are set because one test compares the start of an error message word for
        // word.
        SetLanguage(Language::English);
        // Without the temporary folder no path from Path() could be written, so the test stops
        // here.
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PagePrinter, GraphLiesInsideTheMarginsOfThePage) {
    std::vector<double> series;
    for (int i = 0; i < 200; ++i)
        series.push_back(std::sin(i / 10.0));
    test::ShownGraph graph(std::move(series), -1.2, 1.2, QSize(600, 400),
                           QStringLiteral("Printed sine"));
    TGraphicControl1D& panel = graph.Panel();

    const QString pdf = Path("graph.pdf");
    // The margins are given as left, top, right and bottom. The page has a single procedure, which
    // hands the panel's own drawing the rectangle inside them.
    WritePdfPages(pdf,
                  {[&panel](QPainter& painter, const QRect& r) { panel.DrawInRect(painter, r); }},
                  {TMargins{1.0, 1.5, 1.0, 1.0}, PageOrientation::Portrait});
    const QList<QImage> pages = PdfPages(pdf, kDpi);
    // PdfPages returns an empty list when pdftoppm fails or is missing, so a size of zero points
    // to the tool.
    ASSERT_EQ(pages.size(), 1) << "pdftoppm (poppler-utils) must be installed";
    const QImage& page = pages[0];
    EXPECT_NEAR(page.width(), 413, 1);
    EXPECT_NEAR(page.height(), 585, 1);
    const QRect ink = InkBounds(page);
    ASSERT_FALSE(ink.isEmpty());
    // Inside left 1", top 1.5", right 1", bottom 1" (a pixel of rasterising either way)...
    EXPECT_GE(ink.left(), 49);
    // The top margin is 1.5 inches, which is 75 pixels, less one pixel of rasterising: 74.
    EXPECT_GE(ink.top(), 74);
    // The right limit is the page width less the 50-pixel margin, plus one pixel of rasterising:
    // 413 - 50 + 1 = 364.
    EXPECT_LE(ink.right(), 413 - 50 + 1);
    EXPECT_LE(ink.bottom(), 585 - 50 + 1);
    // ...and as wide as the space between them, the graph keeping its proportions (3:2).
    EXPECT_GE(ink.width(), 300);
    // The panel is 600 by 400, so the printed height should be about two thirds of the ink width;
    // 25 pixels allow for the title and the axes.
    EXPECT_NEAR(ink.height(), ink.width() * 2 / 3, 25);
}

TEST_F(PagePrinter, PagesFollowTheOrientationOneProcedureEach) {
    const QString pdf = Path("two.pdf");
    // Two procedures give two pages, in the same order. TMargins{} gives the default margin of one
    // inch on every side.
    WritePdfPages(pdf, {FillWith(Qt::blue), FillWith(Qt::red)},
                  {TMargins{}, PageOrientation::Landscape});
    const QList<QImage> pages = PdfPages(pdf, kDpi);
    ASSERT_EQ(pages.size(), 2);
    for (const QImage& page : pages) {
        EXPECT_GT(page.width(), page.height());
        const QRect ink = InkBounds(page);
        EXPECT_NEAR(ink.left(), 50, 1);
        EXPECT_NEAR(ink.top(), 50, 1);
        // The last pixel inside a 50-pixel margin is at width - 50 - 1.
        EXPECT_NEAR(ink.right(), page.width() - 51, 1);
        EXPECT_NEAR(ink.bottom(), page.height() - 51, 1);
    }
    // Pixel (200, 200) lies well inside the filled area of each page, so its colour shows which
    // procedure drew which page.
    EXPECT_EQ(pages[0].pixelColor(200, 200), QColor(Qt::blue));
    EXPECT_EQ(pages[1].pixelColor(200, 200), QColor(Qt::red));
}

TEST_F(PagePrinter, MarginsWiderThanThePageLeaveItBlank) {
    const QString pdf = Path("blank.pdf");
    bool drawn = false;
    // Side margins of 5 inches each add up to 10 inches, more than the width of an A4 page, so no
    // rectangle is left to draw in.
    WritePdfPages(pdf, {[&](QPainter&, const QRect&) { drawn = true; }},
                  {TMargins{5.0, 1.0, 5.0, 1.0}, PageOrientation::Portrait});
    EXPECT_FALSE(drawn);
    // A page is still written even though nothing was drawn on it.
    const QList<QImage> pages = PdfPages(pdf, kDpi);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(InkBounds(pages[0]).isEmpty());
}

TEST_F(PagePrinter, FailuresLeaveNoFileAndKeepAnOldOne) {
    const QString missingDir = Path("no/such/dir/out.pdf");
    try {
        // {} is the default setup.
        WritePdfPages(missingDir, {FillWith(Qt::blue)}, {});
        FAIL() << "no error for a folder that does not exist";
    } catch (const std::runtime_error& e) {
        // The message starts with a fixed text and names the file that could not be written.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Can't write the file "));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("out.pdf"));
    }
    // The failed write leaves no partial file at the path.
    EXPECT_FALSE(QFile::exists(missingDir));

    // A drawing that fails midway leaves the file that was there as it was.
    const QString old = Path("old.pdf");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old contents");
    }
    const DrawProc failing = [](QPainter&, const QRect&) { throw std::runtime_error("broken"); };
    // The first page draws and the second throws; the exception reaches the caller.
    EXPECT_THROW(WritePdfPages(old, {FillWith(Qt::blue), failing}, {}), std::runtime_error);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old contents"));
    // Only the old file remains in the folder, so the failed write leaves nothing else behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.pdf"});
}

TEST_F(PagePrinter, TextRunsOverPagesAndLongLinesGoOn) {
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("   line %1 of the report").arg(i);
    lines << QStringLiteral("   Начало работы: строка по-русски");
    // A run of 40 x's, then 300 y's with no space in them, then a last word. Finding tailword in
    // the text shows that the over-long line is not cut off.
    lines << QString(40, QLatin1Char('x')) + QStringLiteral(" ") + QString(300, QLatin1Char('y')) +
                 QStringLiteral(" tailword");
    const QString pdf = Path("text.pdf");
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    WritePdf(pdf, QPageSize(QPageSize::A4), PageOrientation::Portrait,
             [&](QPainter& painter, QPagedPaintDevice& device) {
                 PaintTextPages(painter, device, lines, font, TMargins{});
             });
    const QString text = marv::test::PdfText(pdf);
    // 10 points on 9.69 inches of page: about 58 lines a page, so three pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
    for (const char* expected : {"line 1 of", "line 58 of", "line 120 of", "tailword"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_TRUE(text.contains(QStringLiteral("строка по-русски")));
    // Every page's ink stays inside the margins.
    for (const QImage& page : PdfPages(pdf, kDpi)) {
        const QRect ink = InkBounds(page);
        EXPECT_GE(ink.left(), 49);
        EXPECT_GE(ink.top(), 49);
        // The limits are 413 - 50 + 1 = 364 and 585 - 50 + 1 = 536: the page size less the
        // one-inch margin, plus one pixel of rasterising.
        EXPECT_LE(ink.right(), 364);
        EXPECT_LE(ink.bottom(), 536);
    }
}
