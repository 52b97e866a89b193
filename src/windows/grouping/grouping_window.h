#pragma once
// The grouping window: the w-correlation map of the elementary components beside a table of the
// components (share of the eigenvalue, period, suggested group). A click on the map names the
// pair's w-correlation in the status line; components chosen in the table go to the
// reconstruction. The map exports, copies and prints as every graph does.
#include "graphs/panels/picture_menu.h"
#include "graphs/picture/my_metafile.h"
#include "shell/menu_merge.h"
#include "stages/engine/grouping_aid.h"

#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTableWidget;

namespace marv {

class TWCorrMapView;

class TFormGrouping : public QWidget, public IDrawInRect {
    Q_OBJECT
public:
    // percents: the share of each eigenvalue in percent (at least P values).
    TFormGrouping(TGroupingAid aid, std::vector<double> percents, QWidget* parent = nullptr);
    ~TFormGrouping() override;

    void DrawInRect(QPainter& painter, const QRect& rect) override;

    // The components chosen for the reconstruction (1-based, increasing).
    std::function<void(const std::vector<int>& components)> OnReconstruct;
    // Preview and print of the map; the popup items stay disabled without them.
    std::function<void(TFormGrouping&)> OnPreview;
    std::function<void(TFormGrouping&)> OnPrint;

    const TGroupingAid& Aid() const { return aid_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* ReconstructButton() const { return reconstruct_; }
    TWCorrMapView* MapView() const { return map_; }
    // The text the status line shows for a pair (1-based).
    QString PairText(int first, int second) const;
    std::vector<int> SelectedComponents() const;

private:
    void FillTable();

    TGroupingAid aid_;
    std::vector<double> percents_;
    TWCorrMapView* map_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* reconstruct_ = nullptr;
};

// The map surface with its popup menu.
class TWCorrMapView : public QWidget {
    Q_OBJECT
public:
    explicit TWCorrMapView(TFormGrouping& owner);

    // The picture at the view's size (recorded again when the size changed).
    const TPicture& Picture();
    QMenu* Popup() const { return menu_; }
    TPictureMenuItems Pictures;
    QAction* ActPreview = nullptr;
    QAction* ActPrint = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowStatusTip(const QString& text);

    TFormGrouping& owner_;
    TPicture picture_;
    QSize recorded_;
    QMenu* menu_ = nullptr;
};

// The window's caption: "Grouping - L = 36, P = 36".
QString GroupingCaption(int lag, int components);

} // namespace marv
