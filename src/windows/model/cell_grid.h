#pragma once
// The arithmetic of a multigraphics window, free of widgets: where each small graph of the grid
// goes, how many graphs a view pages through, and what the page scroll bar shows.
#include "windows/model/container_settings.h"

namespace marv {

// A cell of the grid in window coordinates; right and bottom are left + width, top + height.
struct TCellRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// Cell k (from 1, row by row) of a grid of rows x cols cells over the area. The cells keep the
// aspect of (width div cols) by (height div rows); the space left over in the constrained
// direction is spread evenly between them, and the outer cells touch the area's edges. An
// empty or degenerate area (or grid) gives the zero cell.
TCellRect CellRect(const TWorkRect& area, int rows, int cols, int k);

// Rows and columns of the grid a view shows.
struct TGridSize {
    int Rows = 0;
    int Cols = 0;
    friend bool operator==(const TGridSize&, const TGridSize&) = default;
};

// View 0: the individual grid; view 1: two rows of one column; view 2: one cell; view 3: the
// pair grid. Grid sizes outside 1..9 are taken as their nearest limit.
TGridSize GridOf(const TContainerSettings& settings);

// Items (series or pairs) one page shows: the individual grid in view 0, the pair grid in view
// 3, one pair in views 1 and 2; 0 for an unknown view.
int CellsPerPage(const TContainerSettings& settings);

// Items the view pages through: the series in view 0, the pairs in views 1..3.
int AvailableCount(int viewMode, int seriesCount, int pairCount);

// Panels a view needs: view 1 shows both series of a pair whenever there is a pair; the other
// views as many cells as there are items, at most a page.
int PanelCount(int viewMode, int available, TGridSize grid);

// The first item of a page lowered so that a full page fits: t - p + 1 when there is more
// than a page (t > p) and first lies beyond it; never below 1.
int FirstOnPage(int first, int total, int perPage);

// The item a page actually starts with: everything on one page always starts at 1.
int ShownFrom(int first, int total, int perPage);

// What the page scroll bar shows for a page starting at first (already FirstOnPage): with more
// than a page it is enabled, ranges over 0 .. t - p with position first - 1 and steps a page.
struct TPageScroll {
    bool Enabled = false;
    int Maximum = 0;
    int PageStep = 1;
    int Position = 0;
    friend bool operator==(const TPageScroll&, const TPageScroll&) = default;
};
TPageScroll PageScroll(int first, int total, int perPage);

} // namespace marv
