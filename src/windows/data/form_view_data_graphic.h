#pragma once
// The data view of one graph: the point number and the curves of the graph in a grid whose
// columns fit their texts and may be moved; the window fits the cells and opens centred.
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "shell/core/font_rec.h"

#include <QDialog>

namespace marv {

class TDataGrid;

class TFormViewDataGraphic : public QDialog {
    Q_OBJECT
public:
    explicit TFormViewDataGraphic(QWidget* parent = nullptr);

    // Fills the grid with the curves 1..NumFunc, written with the graph's ExactY digits, and
    // sizes and centres the window on the screen.
    void SetGraph(const TGraphOptions& options, const TSeriesView& data);

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    TDataGrid* StringGrid;

private:
    void FitToCells();

    QString title_;
};

} // namespace marv
