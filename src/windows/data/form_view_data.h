#pragma once
// The data view of a result window: the series of its sets side by side in a grid, one row
// per point number, with the digits after the point chosen by the Precision command.
#include "shell/core/font_rec.h"
#include "stages/series_set.h"

#include <QDialog>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace marv {

class IPrecisionDialog;
class TDataGrid;

class TFormViewData : public QDialog {
    Q_OBJECT
public:
    explicit TFormViewData(QWidget* parent = nullptr);

    // Shows the sets (the caption names the first set) with the current digits. The view
    // keeps the sets, so what it shows stays valid.
    void SetSets(std::vector<TSeriesSet> sets);
    const std::vector<TSeriesSet>& Sets() const { return sets_; }

    // The digits after the point (3 at first; kept between uses).
    int Digits() const { return digits_; }
    // Refills the values with other digits; the grid keeps its size.
    void SetDigits(int digits);

    // Where the Precision command asks for new digits (none: the command does nothing), and
    // what Save data does.
    IPrecisionDialog* PrecisionDialog = nullptr;
    std::function<void()> SaveRequested;

    // The Precision command.
    void AskPrecision();

    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    TDataGrid* DataGrid;
    QMenuBar* MenuBar;
    QMenu* miFile;
    QAction* miSave;
    QAction* miExit;
    QAction* miExact;

private:
    void UpdateCaption();

    std::vector<TSeriesSet> sets_;
    int digits_ = 3;
};

} // namespace marv
