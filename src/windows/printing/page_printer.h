#pragma once
// Printing pages without any window: one page per drawing procedure, each drawn into the
// rectangle inside the margins, on any paged device or into a PDF file. The preview, Print, Print
// all and the command-line tool's PDF output all come here.
#include "windows/printing/page_geometry.h"

#include <QList>
#include <QPageSize>
#include <QStringList>
#include <functional>

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace marv {

// Draws a whole result (a window, a graph) into a rectangle of a canvas.
using DrawProc = std::function<void(QPainter&, const QRect&)>;

// How pages are laid out: kept for the whole run by the print service.
struct TPageSetup {
    TMargins Margins;
    PageOrientation Orientation = PageOrientation::Portrait;
};

// Paints one page per procedure with a painter already begun on the device, which must measure
// from the paper's edge (no margins of its own). A procedure whose rectangle is empty (margins
// wider than the page) leaves its page blank.
void PaintPages(QPainter& painter, QPagedPaintDevice& device, const QList<DrawProc>& pages,
                const TMargins& margins);

// Paints lines of text inside the margins, as many pages as they need; a line wider than the
// page goes on in the next line rather than being cut off.
void PaintTextPages(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines,
                    const QFont& font, const TMargins& margins);

// What paints a whole document on a device whose painter is begun.
using PaintDocument = std::function<void(QPainter&, QPagedPaintDevice&)>;

// Writes a document into a PDF file of the page size and orientation given. The file is
// replaced only once the whole document is written; on failure it is left as it was and
// std::runtime_error tells the file that could not be written.
void WritePdf(const QString& path, const QPageSize& pageSize, PageOrientation orientation,
              const PaintDocument& paint);

// The command-line tool's PDF output: the pages of the procedures, on A4 unless told.
void WritePdfPages(const QString& path, const QList<DrawProc>& pages, const TPageSetup& setup,
                   const QPageSize& pageSize = QPageSize(QPageSize::A4));

} // namespace marv
