#pragma once
// The multigraphics window: many graphs of one result at once (all eigenvectors, all principal
// components), as a grid of small graphs paged by a scroll bar. Four views: the series as line
// graphs, the two series of a pair one above the other, one phase graph of a pair with the
// running point, and a grid of phase graphs of pairs.
#include "windows/graph_list.h"
#include "windows/result_window.h"

#include <array>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;

namespace marv {

class TFormContainerMulti : public TFormContainerAbstract {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 50;
    static constexpr int ToolPanelHeight = 33;
    static constexpr int ViewButtonSize = 25;
    static constexpr int MenuGroup = 31;

    explicit TFormContainerMulti(InitialWindowState state = InitialWindowState::Normal,
                                 QWidget* parent = nullptr);
    ~TFormContainerMulti() override;

    // The result's series, copied in by the caller before AttachResult (a shared copy).
    TSeriesSet SeriesSet;

    // Starts at the first series and the first pair, draws, and from then on follows resizes.
    void AttachResult() override;
    // The page as printed: the title and captions above the grid, scaled into rect.
    void DrawInRect(QPainter& painter, const QRect& rect) override;
    // The one set this window shows.
    std::vector<TSeriesSet> DataSets() const override { return {SeriesSet}; }

    // The commands of the menus and the tool buttons.
    void SetView(int view);               // the same view again does nothing
    void SetCombination(int combination); // likewise; another rule starts at the first pair
    void miAlignGrphsClick();
    void miFindDoubleClick();
    void EditGraph1D();
    void EditGraph2D();
    void EditMultiInd();
    void EditMultiPair();
    void SaveWindowOptions();
    // The page scroll bar moved to a position (released thumb, arrow or page step).
    void ScrollBarScroll(int position);

    // The first series of individual graphics and the first pair of the pair views: each view
    // returns to the page it showed last.
    int FirstInd() const { return firstInd_; }
    int FirstPair() const { return firstPair_; }
    TListGrphCtrl& Graphs() { return graphs_; }
    const TListGrphCtrl& Graphs() const { return graphs_; }

    // Widgets and commands, for the main window's status line and for tests.
    QWidget* ToolPanel = nullptr;
    std::array<QToolButton*, 4> ViewButtons{}; // SpB_1D, SpB_1D2, SpB_2D1, SpB_2D
    QLabel* Lab_Title = nullptr;
    QLabel* Lab_LegTop = nullptr;
    QLabel* Lab_LegLow = nullptr;
    QWidget* WorkArea = nullptr;
    QScrollBar* ScrollBar = nullptr;

    QMenu* miActions = nullptr;
    QMenu* miView = nullptr;
    QMenu* miOptions = nullptr;
    QAction* miAlignGrphs = nullptr;
    QAction* miFindDouble = nullptr;
    QAction* miPrivateGrph = nullptr;
    QAction* miDoubleGrph = nullptr; // the submenu's item
    QAction* mi1D2 = nullptr;
    QAction* mi2D1 = nullptr;
    QAction* mi2D = nullptr;
    QAction* miOpt_1D = nullptr;
    QAction* miOpt_2D = nullptr;
    QAction* miOpt_Multi1D = nullptr;
    QAction* miOpt_Multi2D = nullptr;
    QAction* miOpt_Doub = nullptr;         // the submenu's item
    std::array<QAction*, 4> miPairRules{}; // midblAll, midblNearAll, midblOdd, midblEven
    QAction* miOpt_Save = nullptr;
    QAction* miOpt_Load = nullptr;

protected:
    void RebuildGraphs() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateToolPanel();
    void CreateMenus();
    // Captions of the current view's multigraph record, then the frame around the work area;
    // the work rectangle goes into that record.
    void ShowCaptions();
    void LayoutFrame();
    void UpdateCommands();
    // The first item of the current view.
    int& First();
    const TMultiOptions& ViewRecord() const;
    TMultiOptions& ViewRecord();

    TListGrphCtrl graphs_;
    int firstInd_ = 1;
    int firstPair_ = 1;
};

} // namespace marv
