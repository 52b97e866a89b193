/*
 * Widget-free arithmetic of the multigraphics grid. CellRect places one cell of a rows x cols
 * grid, and GridOf and CellsPerPage turn the view mode into a grid and a page size. FirstOnPage,
 * ShownFrom and PageScroll keep the first shown item and the scroll bar consistent with that page
 * size.
 */
#include "windows/model/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace marv {

namespace {

// The smallest gap between two cells, as a fraction of a cell.
constexpr double kGap = 0.0001;

int Trunc(double v) {
    return static_cast<int>(std::trunc(v));
}

int ClampGrid(int n) {
    return std::clamp(n, 1, 9);
}

} // namespace

TCellRect CellRect(const TWorkRect& area, int rows, int cols, int k) {
    const int w = area.Right - area.Left;
    const int h = area.Bottom - area.Top;
    // An integer cell size of zero means the area is too small for the grid.
    if (rows < 1 || cols < 1 || k < 1 || w / cols <= 0 || h / rows <= 0) return {};

    const double aspect = double(w / cols) / double(h / rows);
    const double rowsWithGaps = rows + (rows - 1) * kGap;
    const double colsWithGaps = cols + (cols - 1) * kGap;
    int cellH = Trunc(h / rowsWithGaps);
    int cellW = Trunc(w / colsWithGaps);
    if (cellH <= 0) return {}; // a grid taller than the area has pixels

    double gapV = 0;
    double gapH = 0;
    // The cell is shrunk in whichever direction is too long for the aspect. That direction's
    // leftover pixels become the gaps, while the other direction keeps only the tiny kGap share.
    // For a 300 x 200 area in 2 x 3 cells: aspect 1, cells 99 x 99, vertical gap (200 - 198) / 1 =
    // 2.
    if (double(cellW) / cellH > aspect) {
        cellW = Trunc(aspect * cellH);
        gapV = h * kGap / rowsWithGaps;
        gapH = cols == 1 ? 0.0 : double(w - cols * cellW) / (cols - 1);
    } else {
        cellH = Trunc(cellW / aspect);
        gapH = w * kGap / colsWithGaps;
        gapV = rows == 1 ? 0.0 : double(h - rows * cellH) / (rows - 1);
    }

    const int row = (k - 1) / cols;
    const int col = (k - 1) % cols;
    TCellRect cell;
    // The step is (h + gap) / rows, which is one cell plus one gap. In the example, cell 5 runs
    // from (100, 101) to (199, 200) and touches the area's bottom.
    cell.Top = area.Top + row * Trunc((gapV + h) / rows);
    cell.Left = area.Left + col * Trunc((gapH + w) / cols);
    cell.Right = cell.Left + cellW;
    cell.Bottom = cell.Top + cellH;
    return cell;
}

TGridSize GridOf(const TContainerSettings& settings) {
    switch (settings.ViewMode) {
    case ViewIndividual:
        return {ClampGrid(settings.MultiInd.Rows), ClampGrid(settings.MultiInd.Cols)};
    case ViewPair1D:
        return {2, 1};
    case ViewPair2DRunning:
        return {1, 1};
    case ViewGraphs2D:
        return {ClampGrid(settings.MultiPair.Rows), ClampGrid(settings.MultiPair.Cols)};
    default:
        return {};
    }
}

int CellsPerPage(const TContainerSettings& settings) {
    switch (settings.ViewMode) {
    case ViewIndividual:
    case ViewGraphs2D: {
        const TGridSize grid = GridOf(settings);
        return grid.Rows * grid.Cols;
    }
    case ViewPair1D:
    case ViewPair2DRunning:
        return 1;
    default:
        return 0;
    }
}

int AvailableCount(int viewMode, int seriesCount, int pairCount) {
    switch (viewMode) {
    case ViewIndividual:
        return seriesCount;
    case ViewPair1D:
    case ViewPair2DRunning:
    case ViewGraphs2D:
        return pairCount;
    default:
        return 0;
    }
}

int PanelCount(int viewMode, int available, TGridSize grid) {
    if (viewMode == ViewPair1D) return available > 0 ? 2 : 0;
    return std::max(0, std::min(available, grid.Rows * grid.Cols));
}

int FirstOnPage(int first, int total, int perPage) {
    // With total 20, 9 per page and first 15, the page is pulled back to start at 12, so items
    // 12..20 fill it. A first of 0 or below becomes 1.
    if (total > perPage && first > total - perPage + 1) first = total - perPage + 1;
    return std::max(first, 1);
}

int ShownFrom(int first, int total, int perPage) {
    return perPage < total ? FirstOnPage(first, total, perPage) : 1;
}

TPageScroll PageScroll(int first, int total, int perPage) {
    TPageScroll scroll;
    // The page step is at least 1, even for an unknown view's page of 0.
    scroll.PageStep = std::max(perPage, 1);
    if (total > perPage) {
        scroll.Enabled = true;
        scroll.Maximum = total - perPage;
        scroll.Position = first - 1;
    }
    return scroll;
}

} // namespace marv
