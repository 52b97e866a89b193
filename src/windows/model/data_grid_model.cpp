/*
 * Serves a TDataTable to Qt views as text made only when a cell is asked for. SetTable swaps the
 * whole table inside a model reset, SetDigits only re-announces every cell, and data formats each
 * value with FixedValue at the current digits. With Numbers::InFirstColumn every table column sits
 * one grid column to the right, and GridColumn(0) is the offset that data and headerData subtract.
 * SelectionText works on any item model, not just this one.
 */
#include "data_grid_model.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <algorithm>
#include <climits>

namespace marv {

TDataGridModel::TDataGridModel(Numbers numbers, QObject* parent)
    : QAbstractTableModel(parent), numbers_(numbers) {}

void TDataGridModel::SetTable(TDataTable table, int digits) {
    // The reset brackets both the table and the digits, so views re-read the row and column
    // counts; a plain dataChanged would leave them with the old sizes.
    beginResetModel();
    table_ = std::move(table);
    digits_ = std::clamp(digits, 0, MaxDataDigits);
    endResetModel();
}

void TDataGridModel::SetDigits(int digits) {
    digits_ = std::clamp(digits, 0, MaxDataDigits);
    // Only the text changes, so a dataChanged over the whole rectangle is enough; with no rows or
    // no columns, index(0, 0) would be invalid, hence the guard.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int TDataGridModel::GridColumn(int tableColumn) const {
    // With the number column, table column 0 is grid column 1, so columnCount maps 4 table columns
    // to 5 grid columns.
    return numbers_ == Numbers::InFirstColumn ? tableColumn + 1 : tableColumn;
}

int TDataGridModel::rowCount(const QModelIndex& parent) const {
    // Rows run to the longest column, so shorter columns end in empty cells.
    return parent.isValid() ? 0 : table_.MaxCount();
}

int TDataGridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return GridColumn(static_cast<int>(table_.Columns.size()));
}

QVariant TDataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    // Row r shows point j = r + 1, matching the 1-based At.
    const int j = index.row() + 1;
    if (numbers_ == Numbers::InFirstColumn && index.column() == 0) return QString::number(j);
    // With the number column, grid column 3 is table column 2; at() throws rather than reading
    // past the columns.
    const TDataColumn& column =
        table_.Columns.at(static_cast<std::size_t>(index.column() - GridColumn(0)));
    // Past a shorter column's count the cell is empty instead of reading beyond its values.
    if (j > column.Count()) return QString();
    return FixedValue(column.At(j), digits_);
}

QVariant TDataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) return QString::number(section + 1);
    if (numbers_ == Numbers::InFirstColumn && section == 0) return LoadText(txt::PointNumberLabel);
    const int column = section - GridColumn(0);
    if (column < 0 || column >= static_cast<int>(table_.Columns.size())) return {};
    return table_.Columns[static_cast<std::size_t>(column)].Name;
}

QString SelectionText(const QAbstractItemModel& model, const QItemSelection& selection) {
    if (selection.isEmpty()) return {};
    // The bounding rectangle of all ranges; INT_MAX and -1 make the first range set it.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    QStringList lines;
    // Names head the text only when the rectangle spans every row from 0 to rowCount() - 1.
    if (top == 0 && bottom == model.rowCount() - 1) {
        QStringList names;
        for (int c = left; c <= right; ++c)
            names << model.headerData(c, Qt::Horizontal).toString();
        lines << names.join(QLatin1Char('\t'));
    }
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) {
            const QModelIndex index = model.index(r, c);
            // Cells inside the rectangle but not selected stay empty, so the tabs keep the columns
            // aligned.
            cells << (selection.contains(index) ? model.data(index).toString() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace marv
