#pragma once
// The grid of graph panels of a multigraphics window: it creates the panels of the window's
// view, gives each the series or pair of its cell from the window's option templates, pages
// through the series or pairs, lines the graphs up and draws the whole grid for printing.
//
// Only the cells of one page have panels; paging refills them, so a list of thousands of
// series costs no more than one page.
#include "graphs/model/graph_options.h"
#include "graphs/model/series_view.h"
#include "stages/series_set.h"
#include "windows/model/cell_grid.h"
#include "windows/model/container_settings.h"
#include "windows/model/pair_list.h"

#include <memory>
#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace marv {

class TGrphControl;

// One cell: the panel shows the cell's private options and view, which must outlive it (the
// panel is declared last, so it goes first).
struct TGraphItem {
    TGraphOptions Options;
    TSeriesView View;
    TCellRect Cell;
    std::unique_ptr<TGrphControl> Control; // a child of the owner window
};

class TListGrphCtrl {
public:
    // The panels are children of owner, placed in its coordinates; the list must be destroyed
    // before the owner (it is a member of it).
    explicit TListGrphCtrl(QWidget& owner);
    ~TListGrphCtrl();
    TListGrphCtrl(const TListGrphCtrl&) = delete;
    TListGrphCtrl& operator=(const TListGrphCtrl&) = delete;

    // Takes the series (a shared copy keeps their values alive) and the window's settings,
    // which the list reads and whose templates Graph1D and Graph2D it fills in place; fills
    // the pairs of the settings' rule and creates the panels of the settings' view. The work
    // rectangles must be up to date.
    void SetSource(const TSeriesSet& set, TContainerSettings& settings);
    // Frees every panel and cell.
    void FreeItems();

    int AvailableCount() const;
    int CellsPerPage() const;
    // Fills every cell from series or pair first on and shows them; a page that holds
    // everything starts at 1, and a first number beyond the last full page is lowered to it.
    void ShowFrom(int first);
    // The number the first cell shows.
    int FirstShown() const { return firstShown_; }
    // Position (from 1) of the pair (i, j), in this order, in the current rule; 0 if none.
    int FindPair(int i, int j) const { return pairs_.FindPair(i, j); }
    // Makes all line graphs use the widest Y label column and legend box among them; the
    // widths stay in the Graph1D template, its automatic flags as they were.
    void AlignGraphs();
    // Draws every cell's picture scaled as one page: source is the unscaled page rectangle
    // in the owner's coordinates, topOffset the owner's y that maps onto target's top.
    void DrawAll(QPainter& painter, const QRect& target, const QRect& source, int topOffset) const;

    int GridRows() const { return grid_.Rows; }
    int GridCols() const { return grid_.Cols; }
    const TDblFunc& Pairs() const { return pairs_; }
    const std::vector<std::unique_ptr<TGraphItem>>& Items() const { return items_; }

private:
    void CreateItems();
    void FillItems(int first);
    void FillSingle(int series, TGraphItem& item, int cell);
    void FillPairOne(int pair, TGraphItem& item, int cell);
    void FillPair(int pair, TGraphItem& item, int cell);
    void FillPairGrid(int pair, TGraphItem& item, int cell);
    void PlaceItems();
    QString LegendOf(int series) const;

    QWidget& owner_;
    TContainerSettings* settings_ = nullptr;
    TSeriesSet set_;
    TDblFunc pairs_;
    TGridSize grid_;
    int firstShown_ = 1;
    std::vector<std::unique_ptr<TGraphItem>> items_;
};

} // namespace marv
