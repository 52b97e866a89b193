/*
 * Pure arithmetic for pages and their preview, with no widgets. Margins are kept in inches and
 * mapped, through their fraction of the page, onto whatever pixel area stands for the page. From
 * that mapping come the dotted guide lines, the drawing rectangle (used on screen and on print
 * devices alike) and, going back the other way, the margin after a drag. The layout functions
 * place the paper in the preview's viewport for the two zooms, and the unit functions serve the
 * margins dialog.
 */
#include "windows/printing/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace marv {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kCmPerInch = 2.54;
constexpr int kPaperGap = 20; // the least free space around the paper in the preview
// |d| < 2 means the pointer must be within one pixel of the line.
constexpr int kLineReach = 2; // how near a margin line the pointer takes it
constexpr int kDragInset = 4; // a dragged line stays this far inside the paper

// Rounds toward zero, so a negative value moves up: -0.5 becomes 0, whereas floor would give -1.
int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

TPageInches PageInchesOf(QSize pagePixels, double dpiX, double dpiY) {
    // An empty page size is the "printer could not tell" case that the other functions fall back
    // on.
    if (dpiX <= 0 || dpiY <= 0 || pagePixels.width() <= 0 || pagePixels.height() <= 0) return {};
    return {pagePixels.width() / dpiX, pagePixels.height() / dpiY};
}

double InchesToFraction(double inches, double pageInches) {
    // !(x > 0) also catches NaN. The cap at 1 stops an oversized margin at the far edge; there is
    // no lower bound, so a negative margin gives a negative fraction.
    if (!(pageInches > 0)) return 0.1;
    return std::min(inches / pageInches, 1.0);
}

double FractionToInches(double fraction, double pageInches) {
    if (!(pageInches > 0)) return 1.0;
    return fraction * pageInches;
}

int InchesToScreen(double inches, double screenDpi) {
    // For example, 8.5 in at 96 dpi is 816 pixels, which becomes 817.
    return Trunc(inches * screenDpi) + 1;
}

// Example: a 1-in left margin on an 8.5-in page over 401 px gives 0.1176 × 401 = 47.18, truncated
// to 47. The line is therefore at 46, one pixel left of where the drawing starts. The right side
// gives 353 and its line is at 354.
TMarginLines MarginLines(const TMargins& m, const TPageInches& page, QSize area) {
    const double w = area.width();
    const double h = area.height();
    return {Trunc(InchesToFraction(m.Left, page.Width) * w) - 1,
            Trunc(InchesToFraction(m.Top, page.Height) * h) - 1,
            Trunc((1.0 - InchesToFraction(m.Right, page.Width)) * w) + 1,
            Trunc((1.0 - InchesToFraction(m.Bottom, page.Height)) * h) + 1};
}

QRect DrawingRect(const TMargins& m, const TPageInches& page, QSize area) {
    const double w = area.width();
    const double h = area.height();
    const int left = Trunc(InchesToFraction(m.Left, page.Width) * w);
    const int top = Trunc(InchesToFraction(m.Top, page.Height) * h);
    const int right = Trunc((1.0 - InchesToFraction(m.Right, page.Width)) * w);
    const int bottom = Trunc((1.0 - InchesToFraction(m.Bottom, page.Height)) * h);
    // Right and bottom are the first pixels outside, as the page's own edges are.
    return QRect(left, top, right - left, bottom - top);
}

TPaperLayout WholePageLayout(QSize viewport, const TPageInches& page, double dpiX, double dpiY) {
    const int w = InchesToScreen(page.Width, dpiX);
    const int h = InchesToScreen(page.Height, dpiY);
    // The smaller of the two scales makes the page fit both ways, and max(0, …) keeps the scale
    // from going negative when the viewport is under 40 pixels.
    const double k = std::max(0.0, std::min(double(viewport.height() - 2 * kPaperGap) / h,
                                            double(viewport.width() - 2 * kPaperGap) / w));
    const int paperW = Trunc(w * k) + 1;
    const int paperH = Trunc(h * k) + 1;
    const QPoint at((viewport.width() - paperW) / 2, (viewport.height() - paperH) / 2);
    // Low is (0,0) because LayoutPage already sizes the content to at least the viewport.
    return {QRect(at, QSize(paperW, paperH)), QPoint(0, 0)};
}

TPaperLayout CloserViewLayout(QSize viewport, const TPageInches& page, double dpiX, double dpiY) {
    const int w = InchesToScreen(page.Width * 2.0 / 3.0, dpiX);
    const int h = InchesToScreen(page.Height * 2.0 / 3.0, dpiY);
    const int x = std::max(kPaperGap, (viewport.width() - w) / 2);
    const int y = std::max(kPaperGap, (viewport.height() - h) / 2);
    // Example: a 6×9-in page at 100 dpi gives 401×601; in a 300×300 viewport both offsets clamp to
    // 20, so Low is (441, 641) and the scrolling leaves 20 pixels on every side.
    return {QRect(x, y, w, h), QPoint(2 * x + w, 2 * y + h)};
}

std::optional<MarginSide> MarginLineAt(QPoint p, const TMarginLines& lines) {
    // The order decides ties: near a corner, the vertical lines win over the horizontal ones.
    if (std::abs(p.x() - lines.Left) < kLineReach) return MarginSide::Left;
    if (std::abs(p.x() - lines.Right) < kLineReach) return MarginSide::Right;
    if (std::abs(p.y() - lines.Top) < kLineReach) return MarginSide::Top;
    if (std::abs(p.y() - lines.Bottom) < kLineReach) return MarginSide::Bottom;
    return std::nullopt;
}

QRect DragLimits(MarginSide side, QSize area, const TMarginLines& lines) {
    int left = kDragInset;
    int top = kDragInset;
    // QRect::right() is inclusive, hence the -1. Example: width 401 with the right line at 354 —
    // dragging the left line stops at min(396, 352) = 352.
    int right = area.width() - 1 - kDragInset;
    int bottom = area.height() - 1 - kDragInset;
    switch (side) {
    // The lines lie a pixel outside the drawing rectangle: two pixels short of the opposite
    // line keep at least one pixel to draw in.
    case MarginSide::Top:
        bottom = std::min(bottom, lines.Bottom - 2);
        break;
    case MarginSide::Bottom:
        top = std::max(top, lines.Top + 2);
        break;
    case MarginSide::Left:
        right = std::min(right, lines.Right - 2);
        break;
    case MarginSide::Right:
        left = std::max(left, lines.Left + 2);
        break;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TMargins MarginsAfterDrag(TMargins m, MarginSide side, QPoint pos, QSize area,
                          const TPageInches& page) {
    const double w = area.width();
    const double h = area.height();
    // An empty area would divide by zero, so the margins are returned as they came.
    if (w <= 0 || h <= 0) return m;
    switch (side) {
    case MarginSide::Top:
        m.Top = FractionToInches(pos.y() / h, page.Height);
        break;
    case MarginSide::Bottom:
        // Bottom and right margins are measured from the far edge, hence h - y and w - x.
        m.Bottom = FractionToInches((h - pos.y()) / h, page.Height);
        break;
    case MarginSide::Left:
        m.Left = FractionToInches(pos.x() / w, page.Width);
        break;
    case MarginSide::Right:
        m.Right = FractionToInches((w - pos.x()) / w, page.Width);
        break;
    }
    return m;
}

double InchesToUnit(double inches, MarginUnit unit) {
    // Inches, and any value outside the enum, fall out of the switch and pass through unchanged.
    switch (unit) {
    case MarginUnit::Millimetres:
        return inches * kMmPerInch;
    case MarginUnit::Centimetres:
        return inches * kCmPerInch;
    case MarginUnit::Inches:
        break;
    }
    return inches;
}

double UnitToInches(double value, MarginUnit unit) {
    switch (unit) {
    case MarginUnit::Millimetres:
        return value / kMmPerInch;
    case MarginUnit::Centimetres:
        return value / kCmPerInch;
    case MarginUnit::Inches:
        break;
    }
    return value;
}

} // namespace marv
