/*
 * Paints pages onto Qt paged devices, with each page's drawing rectangle taken from the same
 * DrawingRect the preview uses, based on the device's pixels and its logical dpi. PaintPages draws
 * one procedure per page, while PaintTextPages wraps and flows text lines, breaking to a new page
 * when the next row would not fit. WritePdf paints through a QPdfWriter into a QSaveFile and
 * commits it only after painting has finished. Two small guards end the painter and restore its
 * state even when a drawing throws.
 */
#include "windows/printing/page_printer.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <stdexcept>

namespace marv {
namespace {

// Device pixels and logical dpi both follow this resolution, so DevicePage still comes out in real
// inches.
constexpr int kPdfResolution = 600;

TPageInches DevicePage(const QPagedPaintDevice& device) {
    return PageInchesOf(QSize(device.width(), device.height()), device.logicalDpiX(),
                        device.logicalDpiY());
}

QPageLayout::Orientation QtOrientation(PageOrientation orientation) {
    return orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait;
}

std::runtime_error CantWrite(const QString& path) {
    // Returned rather than thrown, so that each caller can throw it.
    return std::runtime_error(
        (LoadText(txt::CantWriteFile) + QDir::toNativeSeparators(path)).toStdString());
}

// Ends the painter also when drawing throws, so the job or file is always closed.
struct PainterEnd {
    QPainter& painter;
    ~PainterEnd() {
        // The isActive check skips a painter that has already been ended.
        if (painter.isActive()) painter.end();
    }
};

// Each page starts from the painter's state before it, also after a drawing that failed.
struct SavedState {
    QPainter& painter;
    explicit SavedState(QPainter& p) : painter(p) { painter.save(); }
    ~SavedState() { painter.restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
};

} // namespace

void PaintPages(QPainter& painter, QPagedPaintDevice& device, const QList<DrawProc>& pages,
                const TMargins& margins) {
    const TPageInches page = DevicePage(device);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Every page after the first gets newPage, even when its procedure is then skipped, so a
        // blank page keeps its place in the run.
        if (i > 0) device.newPage();
        const QRect rect = DrawingRect(margins, page, QSize(device.width(), device.height()));
        if (rect.isEmpty() || !pages[i]) continue;
        // Saved before the clip is set, so the clip and whatever the procedure changes are undone
        // before the next page.
        SavedState state{painter};
        painter.setClipRect(rect);
        pages[i](painter, rect);
    }
}

void PaintTextPages(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines,
                    const QFont& font, const TMargins& margins) {
    const QRect rect =
        DrawingRect(margins, DevicePage(device), QSize(device.width(), device.height()));
    if (rect.isEmpty()) return;
    // The font's point size is meant on paper: measure it at the device's resolution.
    const QFont deviceFont(font, &device);
    painter.setFont(deviceFont);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(deviceFont, &device);
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = rect.top();
    for (const QString& line : lines) {
        // Each source line is laid out on its own and wrapped to the rectangle's width; an empty
        // line yields no rows.
        QTextLayout layout(line, deviceFont, &device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine())
            row.setLineWidth(rect.width());
        layout.endLayout();
        // At least one row, so an empty line still takes up a line's height.
        const int rows = std::max(1, layout.lineCount());
        for (int r = 0; r < rows; ++r) {
            // A break happens when the row would cross the bottom. The y > top test keeps a row
            // taller than the whole rectangle from forcing a new page again and again. Example:
            // top 100, bottom 1099, line height 60 — at y = 1060, 1120 > 1100, so a new page
            // starts.
            if (y + lineHeight > rect.bottom() + 1 && y > rect.top()) {
                device.newPage();
                y = rect.top();
            }
            if (r < layout.lineCount()) {
                const QTextLine row = layout.lineAt(r);
                // draw adds the row's own offset within the layout, so subtracting row.y() puts
                // each row exactly at y.
                row.draw(&painter, QPointF(rect.left(), y - row.y()));
            }
            y += lineHeight;
        }
    }
}

void WritePdf(const QString& path, const QPageSize& pageSize, PageOrientation orientation,
              const PaintDocument& paint) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw CantWrite(path);
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        // Zero margins, as PaintPages requires: the device must measure from the paper's edge.
        writer.setPageLayout(QPageLayout(pageSize, QtOrientation(orientation), QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer)) throw CantWrite(path);
        PainterEnd end{painter};
        // An exception here leaves the QSaveFile uncommitted, and its content is discarded.
        paint(painter, writer);
    }
    if (!file.commit()) throw CantWrite(path);
}

void WritePdfPages(const QString& path, const QList<DrawProc>& pages, const TPageSetup& setup,
                   const QPageSize& pageSize) {
    // Capturing by reference is enough, since WritePdf runs the lambda before it returns.
    WritePdf(path, pageSize, setup.Orientation, [&](QPainter& painter, QPagedPaintDevice& device) {
        PaintPages(painter, device, pages, setup.Margins);
    });
}

} // namespace marv
