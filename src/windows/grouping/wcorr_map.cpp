/*
 * Lays out and records the w-correlation map as a picture. TWCorrMapLayout fits a square of cells
 * beside room for the numbers, and merges components into blocks when they outnumber the pixels.
 * RecordWCorrelationMap paints each cell from that layout. ComponentsAt inverts the same rounded
 * cell edges, so a click maps back to the pair drawn there.
 */
#include "windows/grouping/wcorr_map.h"

#include <algorithm>
#include <cmath>

namespace marv {
namespace {

constexpr int Margin = 6;   // picture edge to the numbers
constexpr int LabelGap = 4; // numbers to the square

// Turns the clamped level into one grey in all three bytes: 0 gives 255, 1 gives 0, and 0.5 gives
// 255 - 128 = 127.
TColorRef Grey(double level) { // level 0 white .. 1 black
    const int v = 255 - static_cast<int>(std::lround(255.0 * std::clamp(level, 0.0, 1.0)));
    return static_cast<TColorRef>(v | (v << 8) | (v << 16));
}

} // namespace

TWCorrMapLayout::TWCorrMapLayout(int count, int width, int height, const TFontRec& font)
    : count_(std::max(count, 0)) {
    // Reserves room for the widest number, which is the count's digits plus a space; with no
    // components the width of 1 is still reserved.
    const int labelWidth =
        TextWidthOf(font, QString::number(std::max(count_, 1)) + QLatin1Char(' '));
    const int labelHeight = TextHeightOf(font, QStringLiteral("0"));
    const int left = Margin + labelWidth + LabelGap;
    const int top = Margin + labelHeight + LabelGap;
    const int side = std::max(0, std::min(width - left - Margin, height - top - Margin));
    // Block is count divided by side, rounded up, so the cells never outnumber the pixels: 500
    // components in a 200-pixel square give block 3 and 167 cells of about 1.2 pixels each. A side
    // of 0 is counted as 1.
    block_ = count_ > 0 ? std::max(1, (count_ + std::max(side, 1) - 1) / std::max(side, 1)) : 1;
    cells_ = count_ > 0 ? (count_ + block_ - 1) / block_ : 0;
    cell_ = cells_ > 0 ? static_cast<double>(side) / cells_ : 0.0;
    plot_ = QRect(left, top, side, side);
    const int widest = std::max(labelWidth, labelHeight);
    // This is how many cells lie between written numbers, enough to span the widest label:
    // 14-pixel labels on 1.2-pixel cells give ceil(11.7) = 12.
    labelStep_ = cell_ > 0.0 ? std::max(1, static_cast<int>(std::ceil(widest / cell_))) : 1;
}

QRect TWCorrMapLayout::CellRect(int row, int column) const {
    const int x0 = plot_.left() + static_cast<int>(std::lround(column * cell_));
    const int x1 = plot_.left() + static_cast<int>(std::lround((column + 1) * cell_));
    const int y0 = plot_.top() + static_cast<int>(std::lround(row * cell_));
    const int y1 = plot_.top() + static_cast<int>(std::lround((row + 1) * cell_));
    // Each far edge stops one pixel short of the next cell's rounded start, so the cells tile the
    // square without gaps or overlaps.
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

std::optional<std::pair<int, int>> TWCorrMapLayout::ComponentsAt(QPoint point) const {
    if (cells_ == 0 || !plot_.contains(point)) return std::nullopt;
    // The cell whose rounded edges hold the offset, as CellRect draws them.
    auto cellOf = [this](int offset) {
        // Truncating can disagree with CellRect's rounded edges by one cell, so the index is moved
        // to the cell that actually drew this pixel.
        int c = std::clamp(static_cast<int>(offset / cell_), 0, cells_ - 1);
        if (c > 0 && offset < std::lround(c * cell_)) --c;
        if (c < cells_ - 1 && offset >= std::lround((c + 1) * cell_)) ++c;
        return c;
    };
    const int column = cellOf(point.x() - plot_.left());
    const int row = cellOf(point.y() - plot_.top());
    // A block cell answers with its first component, capped at count: block 3 and row 2 give
    // component 7.
    const int first = std::min(count_, row * block_ + 1);
    const int second = std::min(count_, column * block_ + 1);
    return std::make_pair(first, second);
}

TPicture RecordWCorrelationMap(std::span<const double> wcorr, int count, int width, int height,
                               const TFontRec& font) {
    const TWCorrMapLayout layout(count, width, height, font);
    TMyMetaFile meta;
    meta.BeginRecord(0, 0, width, height);
    meta.Pen = {0xFFFFFF, PenClear, 1};
    meta.Brush = {0xFFFFFF, BrushSolid};
    meta.Rectangle(0, 0, width + 1, height + 1);
    const int block = layout.Block();
    for (int r = 0; r < layout.Cells(); ++r)
        for (int c = 0; c < layout.Cells(); ++c) {
            // A cell of several components shows the strongest of their correlations.
            double level = 0.0;
            // The last block stops at count, so a short final block reads no values past the
            // matrix.
            for (int i = r * block; i < std::min(count, (r + 1) * block); ++i)
                for (int j = c * block; j < std::min(count, (c + 1) * block); ++j)
                    level = std::max(level, std::abs(wcorr[static_cast<size_t>(i) * count + j]));
            const QRect cell = layout.CellRect(r, c);
            meta.Brush = {Grey(level), BrushSolid};
            meta.Rectangle(cell.left(), cell.top(), cell.right() + 2, cell.bottom() + 2);
        }
    const QRect plot = layout.Plot();
    meta.Pen = {0x000000, PenSolid, 0};
    meta.Brush = {0xFFFFFF, BrushClear};
    meta.Rectangle(plot.left(), plot.top(), plot.right() + 2, plot.bottom() + 2);
    meta.SetFontRec(font);
    const int labelHeight = meta.TextHeightOf(font, QStringLiteral("0"));
    // Each labelled cell gets the number of its first component. The number is centred over the
    // column and right-aligned before the row, a space's width away, as the layout reserved.
    for (int cell = 0; cell < layout.Cells(); cell += layout.LabelStep()) {
        const QString number = QString::number(cell * block + 1);
        const int w = meta.TextWidthOf(font, number);
        const QRect column = layout.CellRect(0, cell);
        meta.TextOutAt(column.center().x() - w / 2, plot.top() - LabelGap - labelHeight, number);
        const QRect row = layout.CellRect(cell, 0);
        meta.TextOutAt(plot.left() - LabelGap - w - meta.TextWidthOf(font, QStringLiteral(" ")),
                       row.center().y() - labelHeight / 2, number);
    }
    meta.EndRecord();
    return meta.Picture();
}

} // namespace marv
