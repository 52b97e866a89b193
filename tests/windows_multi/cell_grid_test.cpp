// The arithmetic of the multigraphics window: where the cells of a grid go, and how the pages
// and the page scroll bar follow the number of series or pairs.
#include "windows/model/cell_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace marv {
namespace {

// Cells are asked for by their 1-based number, running row by row.
std::vector<TCellRect> AllCells(const TWorkRect& area, int rows, int cols) {
    std::vector<TCellRect> cells;
    for (int k = 1; k <= rows * cols; ++k)
        cells.push_back(CellRect(area, rows, cols, k));
    return cells;
}

// Expected cells worked out by hand from the rule: cells keep the aspect of (W div C) by
// (H div R), the spare room of the constrained direction goes between them.
TEST(CellRect, GridsOverTheirArea) {
    // In the first case, 600 div 3 = 200 and 400 div 2 = 200, so the cells are square.
    const struct Case {
        const char* what;
        TWorkRect area;
        int rows, cols;
        std::vector<TCellRect> cells;
    } cases[] = {
        {"600 x 400, 2 x 3: square cells, 2 pixels between the rows",
         {0, 0, 600, 400},
         2,
         3,
         {{0, 0, 199, 199},
          {200, 0, 399, 199},
          {400, 0, 599, 199},
          {0, 201, 199, 400},
          {200, 201, 399, 400},
          {400, 201, 599, 400}}},
        {"the same grid moved to (10, 20)",
         {10, 20, 610, 420},
         2,
         3,
         {{10, 20, 209, 219},
          {210, 20, 409, 219},
          {410, 20, 609, 219},
          {10, 221, 209, 420},
          {210, 221, 409, 420},
          {410, 221, 609, 420}}},
        {"a wide area: the height limits, the spare width goes between the columns",
         {0, 0, 1000, 200},
         2,
         2,
         {{0, 0, 495, 99}, {505, 0, 1000, 99}, {0, 100, 495, 199}, {505, 100, 1000, 199}}},
        {"one row", {0, 0, 300, 100}, 1, 3, {{0, 0, 99, 99}, {100, 0, 199, 99}, {200, 0, 299, 99}}},
        {"one column",
         {0, 0, 100, 300},
         3,
         1,
         {{0, 0, 99, 99}, {0, 100, 99, 199}, {0, 200, 99, 299}}},
        {"one cell fills the area", {5, 5, 405, 305}, 1, 1, {{5, 5, 405, 305}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllCells(c.area, c.rows, c.cols), c.cells) << c.what;
}

TEST(CellRect, EmptyOrDegenerateAreasGiveTheZeroCell) {
    const struct Case {
        const char* what;
        TWorkRect area;
        int rows, cols;
    } cases[] = {
        {"empty area", {0, 0, 0, 0}, 3, 3},
        {"no height", {0, 0, 600, 0}, 1, 1},
        {"narrower than the columns", {0, 0, 2, 400}, 1, 3},
        {"nine rows in nine pixels", {0, 0, 600, 9}, 9, 1},
        {"inverted area", {600, 400, 0, 0}, 2, 2},
        {"no rows", {0, 0, 600, 400}, 0, 3},
    };
    for (const Case& c : cases)
        for (const TCellRect& cell : AllCells(c.area, c.rows, std::max(c.cols, 1)))
            EXPECT_EQ(cell, TCellRect{}) << c.what;
}

TContainerSettings Grids(int view, int indRows, int indCols, int pairRows, int pairCols) {
    TContainerSettings s = BuiltInSettings();
    // The views and grid sizes are stored as single bytes, so an out-of-range grid such as 0 or 12
    // can reach GridOf.
    s.ViewMode = static_cast<std::uint8_t>(view);
    s.MultiInd.Rows = static_cast<std::uint8_t>(indRows);
    s.MultiInd.Cols = static_cast<std::uint8_t>(indCols);
    s.MultiPair.Rows = static_cast<std::uint8_t>(pairRows);
    s.MultiPair.Cols = static_cast<std::uint8_t>(pairCols);
    return s;
}

TEST(Paging, GridAndPageOfEachView) {
    const struct Case {
        int view;
        TGridSize grid;
        int perPage;
    } cases[] = {
        {ViewIndividual, {3, 4}, 12}, {ViewPair1D, {2, 1}, 1}, {ViewPair2DRunning, {1, 1}, 1},
        {ViewGraphs2D, {2, 5}, 10},   {7, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        // The individual-series view uses MultiInd (3 × 4 = 12 per page). The grid of pair phase
        // graphs uses MultiPair (2 × 5 = 10 per page). The other two views have fixed grids
        // showing one pair per page. An unknown view gets no grid.
        const TContainerSettings s = Grids(c.view, 3, 4, 2, 5);
        EXPECT_EQ(GridOf(s), c.grid) << "view " << c.view;
        EXPECT_EQ(CellsPerPage(s), c.perPage) << "view " << c.view;
    }
    // A record beyond 1..9 (a foreign options file) is taken at the nearest limit.
    EXPECT_EQ(GridOf(Grids(ViewIndividual, 0, 12, 3, 3)), (TGridSize{1, 9}));
}

TEST(Paging, ItemsAndPanelsOfEachView) {
    // The individual view counts series (20). The pair views count pairs (190 = 20 · 19 / 2). An
    // unknown view counts nothing.
    EXPECT_EQ(AvailableCount(ViewIndividual, 20, 190), 20);
    for (int view : {ViewPair1D, ViewPair2DRunning, ViewGraphs2D})
        EXPECT_EQ(AvailableCount(view, 20, 190), 190) << "view " << view;
    EXPECT_EQ(AvailableCount(9, 20, 190), 0);

    const struct Case {
        const char* what;
        int view, available;
        TGridSize grid;
        int panels;
    } cases[] = {
        {"20 series on 3 x 3", ViewIndividual, 20, {3, 3}, 9},
        {"5 series on 3 x 3", ViewIndividual, 5, {3, 3}, 5},
        {"one series, no pair: no panel in view 1", ViewPair1D, 0, {2, 1}, 0},
        {"a pair: both series in view 1", ViewPair1D, 1, {2, 1}, 2},
        {"many pairs in view 1", ViewPair1D, 45, {2, 1}, 2},
        {"3 pairs on 2 x 2", ViewGraphs2D, 3, {2, 2}, 3},
        {"no pair in view 2", ViewPair2DRunning, 0, {1, 1}, 0},
    };
    // For grid views the panel count is the smaller of the items and the cells. ViewPair1D shows
    // two panels for any positive pair count and none without pairs.
    for (const Case& c : cases)
        EXPECT_EQ(PanelCount(c.view, c.available, c.grid), c.panels) << c.what;
}

TEST(Paging, FirstItemsAndScrollBar) {
    const struct Case {
        const char* what;
        int first, total, perPage;
        int onPage, shown;
        TPageScroll scroll;
    } cases[] = {
        {"20 series on 3 x 3, first page", 1, 20, 9, 1, 1, {true, 11, 9, 0}},
        {"page from series 10", 10, 20, 9, 10, 10, {true, 11, 9, 9}},
        {"the last full page starts at 12", 12, 20, 9, 12, 12, {true, 11, 9, 11}},
        {"beyond the last full page", 15, 20, 9, 12, 12, {true, 11, 9, 11}},
        {"grid 3 x 3 -> 4 x 4 on the last page shows 5..20", 12, 20, 16, 5, 5, {true, 4, 16, 4}},
        {"5 series on one page always start at 1", 3, 5, 9, 3, 1, {false, 0, 9, 0}},
        {"exactly one page", 1, 9, 9, 1, 1, {false, 0, 9, 0}},
        {"finding pair 5 of 10 on 3 x 3 shows 2..10", 5, 10, 9, 2, 2, {true, 1, 9, 1}},
        {"view 2 pages pair by pair", 7, 10, 1, 7, 7, {true, 9, 1, 6}},
        {"no items", 1, 0, 1, 1, 1, {false, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstOnPage(c.first, c.total, c.perPage), c.onPage) << c.what;
        EXPECT_EQ(ShownFrom(c.first, c.total, c.perPage), c.shown) << c.what;
        EXPECT_EQ(PageScroll(c.onPage, c.total, c.perPage), c.scroll) << c.what;
    }
}

} // namespace
} // namespace marv
