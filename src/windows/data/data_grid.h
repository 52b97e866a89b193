#pragma once
// The grid of the data views: a table view over a data grid model, with a copy command that
// puts the selected range on the clipboard as tab-separated text, and a corner cell text.
#include "windows/model/data_grid_model.h"

#include <QTableView>

class QAction;

namespace marv {

class TDataGrid : public QTableView {
    Q_OBJECT
public:
    TDataGrid(TDataGridModel::Numbers numbers, QWidget* parent = nullptr);

    TDataGridModel& Model() { return *model_; }
    const TDataGridModel& Model() const { return *model_; }

    // The text of the cell where the row and column headers meet.
    void SetCornerText(const QString& text);
    const QString& CornerText() const { return cornerText_; }
    // The selected range as the clipboard receives it.
    QString SelectedText() const;
    // Copies the selected range to the clipboard.
    void CopySelection();

    void ApplyTexts();

    QAction* ActCopy = nullptr;
    QAction* ActSelectAll = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitRowHeight();

    TDataGridModel* model_;
    QString cornerText_;
};

} // namespace marv
