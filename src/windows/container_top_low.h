#pragma once
// The top/bottom result window: a line graph of two series above a line graph of one, split
// by a red separator the user drags to share the height between them.
#include "graphs/model/series_view.h"
#include "windows/result_window.h"

class QAction;

namespace marv {

class TGraphicControl1D;
class TGraphSeparator;

class TFormContainerTopLow : public TFormContainerAbstract {
    Q_OBJECT
public:
    explicit TFormContainerTopLow(InitialWindowState state, QWidget* parent = nullptr);

    // What the window shows: the caller copies the result's sets in before AttachResult. The
    // top graph shows the first two series of TopSet, the bottom graph the first of BottomSet.
    TSeriesSet TopSet;
    TSeriesSet BottomSet;

    void AttachResult() override;
    void DrawInRect(QPainter& painter, const QRect& rect) override;
    std::vector<TSeriesSet> DataSets() const override { return {TopSet, BottomSet}; }

    TGraphicControl1D& TopPanel() { return *top_; }
    TGraphicControl1D& BottomPanel() { return *bottom_; }
    TGraphSeparator& Separator() { return *separator_; }
    // The client y of the separator's top edge.
    int SeparatorTop() const { return separatorTop_; }

    // The menu commands.
    void AlignGraphs();
    void ShowCurve(int curve, bool shown);
    void EditTopOptions();
    void EditBottomOptions();

    QAction* ActAlignGrphs = nullptr;
    QAction* ActFunc1 = nullptr;
    QAction* ActFunc2 = nullptr;
    QAction* ActOptTopGr = nullptr;
    QAction* ActOptLowGr = nullptr;
    QAction* ActSaveOpt = nullptr;
    QAction* ActLoadOpt = nullptr;

protected:
    void RebuildGraphs() override;
    void OnSizeChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateMenus();
    void MoveSeparatorToMiddle();
    void FitSeparatorWidth();

    TSeriesView topView_;
    TSeriesView bottomView_;
    TGraphicControl1D* top_ = nullptr;
    TGraphicControl1D* bottom_ = nullptr;
    TGraphSeparator* separator_ = nullptr;
    int separatorTop_ = 0;
    QSize separatorPlacedFor_; // the size the separator was last put in the middle of
};

} // namespace marv
