// How recorded operations look, shared by the replay and the SVG writer.
#include "graphs/picture/picture_style.h"

#include "graphs/picture/pen_patterns.h"

#include <algorithm>

namespace marv {

// Every style without a pattern, solid included, gets an empty list.
QList<qreal> PenDashPattern(int style) {
    switch (style) {
    case PenDash:
        return {18, 6};
    case PenDot:
        return {3, 3};
    case PenDashDot:
        return {9, 6, 3, 6};
    case PenDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

bool IsStyledThin(const TPenRec& pen) {
    // Treats every style value from PenDash to PenDashDotDot as dashed.
    return pen.Width <= 1 && pen.Style >= PenDash && pen.Style <= PenDashDotDot;
}

QRectF ShapeBox(const QRect& box, const TPenRec& pen) {
    // Example: a box (10, 10, 5, 5) becomes (10, 10, 4, 4).
    QRectF r(box.left(), box.top(), box.width() - 1, box.height() - 1);
    // Example: an inside-frame pen of width 4 moves each side in by 2, so (10, 10, 4, 4) becomes
    // (12, 12, 0, 0).
    if (pen.Style == PenInsideFrame && pen.Width > 1) {
        const qreal half = pen.Width / 2.0;
        r.adjust(half, half, -half, -half);
    }
    return r;
}

QFont TextFontOf(const OpText& op) {
    QFont font(op.Family);
    // The pixel size is at least 1.
    font.setPixelSize(std::max(1, op.PixelHeight));
    font.setBold((op.Font.Style & FontBold) != 0);
    font.setItalic((op.Font.Style & FontItalic) != 0);
    font.setUnderline((op.Font.Style & FontUnderline) != 0);
    font.setStrikeOut((op.Font.Style & FontStrikeOut) != 0);
    return font;
}

} // namespace marv
