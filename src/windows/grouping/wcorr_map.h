#pragma once
// The picture of a w-correlation matrix: a square of cells, white for 0 and black for |1|, with
// the component numbers along the top and the left. The layout answers which pair lies under a
// point, so the window can name the cell the user clicks.
#include "graphs/picture/my_metafile.h"
#include "shell/core/font_rec.h"

#include <QRect>
#include <optional>
#include <span>
#include <utility>

namespace marv {

class TWCorrMapLayout {
public:
    // count components shown in a picture of width x height, numbers in font.
    TWCorrMapLayout(int count, int width, int height, const TFontRec& font);

    int Count() const { return count_; }
    // Components per cell: more than one when the matrix has more rows than the square pixels.
    int Block() const { return block_; }
    int Cells() const { return cells_; }
    // The square the cells fill.
    QRect Plot() const { return plot_; }
    // Cell (row, column), 0-based cell indices.
    QRect CellRect(int row, int column) const;
    // The 1-based components (row, column) of the cell under point, nothing outside the square.
    std::optional<std::pair<int, int>> ComponentsAt(QPoint point) const;
    // Every how many cells a number is written, so the numbers do not touch.
    int LabelStep() const { return labelStep_; }

private:
    int count_ = 0, block_ = 1, cells_ = 0, labelStep_ = 1;
    double cell_ = 0.0;
    QRect plot_;
};

// Records the picture; wcorr holds count x count values, row-major.
TPicture RecordWCorrelationMap(std::span<const double> wcorr, int count, int width, int height,
                               const TFontRec& font);

} // namespace marv
