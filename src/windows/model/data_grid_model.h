#pragma once
// The cells of the data views: a table of columns shown as text on demand, so that the grid of
// a window with hundreds of long series costs no more than the rows on screen. Row numbers are
// the vertical header (the set view) or the first column (the graph view).
#include "windows/model/data_file.h"

#include <QAbstractTableModel>
#include <QItemSelection>

namespace marv {

class TDataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Numbers { InHeader, InFirstColumn };

    explicit TDataGridModel(Numbers numbers, QObject* parent = nullptr);

    // Shows a table: one row per point number up to the longest column; values written with
    // "%.*f" and the digits, cells beyond a column's count empty.
    void SetTable(TDataTable table, int digits);
    // Rewrites the values with other digits; the grid keeps its size.
    void SetDigits(int digits);
    int Digits() const { return digits_; }
    const TDataTable& Table() const { return table_; }

    // The column of a table column in the grid (after the number column, if any).
    int GridColumn(int tableColumn) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Numbers numbers_;
    TDataTable table_;
    int digits_ = 3;
};

// The selected cells as tab-separated lines for the clipboard: the rectangle around the
// selection, cells outside it left empty; when the selection takes whole columns, the column
// names come first.
QString SelectionText(const QAbstractItemModel& model, const QItemSelection& selection);

} // namespace marv
