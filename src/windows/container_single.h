#pragma once
// The single result window: one line graph of the one or two series of its set.
#include "graphs/model/series_view.h"
#include "windows/result_window.h"

class QAction;

namespace marv {

class TGraphicControl1D;

class TFormContainerSingle : public TFormContainerAbstract {
    Q_OBJECT
public:
    explicit TFormContainerSingle(InitialWindowState state, QWidget* parent = nullptr);

    // What the window shows: the caller copies the result's set in before AttachResult.
    TSeriesSet SeriesSet;

    void AttachResult() override;
    void DrawInRect(QPainter& painter, const QRect& rect) override;
    std::vector<TSeriesSet> DataSets() const override { return {SeriesSet}; }

    TGraphicControl1D& Panel() { return *panel_; }

    // The menu commands.
    void EditGraphOptions();
    void SaveSingleOptions();

    QAction* ActOptGrph = nullptr;
    QAction* ActSaveOpt = nullptr;
    QAction* ActLoadOpt = nullptr;

protected:
    void RebuildGraphs() override;

private:
    void CreateMenus();

    TSeriesView view_;
    TGraphicControl1D* panel_ = nullptr;
};

} // namespace marv
