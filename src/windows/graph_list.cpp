/*
 * Keeps the panels of one page of a multigraphics window and fills them from a series set.
 * SetSource resets everything: it frees the panels, takes the set and settings, builds the pair
 * list from the settings' rule and creates as many line or phase panels as the view needs.
 * ShowFrom then fills each cell's private options and view from the Graph1D or Graph2D template,
 * which it writes in place, and positions the panels. AlignGraphs reruns ShowFrom with fixed label
 * widths, and DrawAll scales the panels' recorded pictures onto one target rectangle.
 */
#include "windows/graph_list.h"

#include "graphs/panels/line_graph_panel.h"
#include "graphs/panels/phase_graph_panel.h"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace marv {

namespace {

int Trunc(double v) {
    // Truncation goes toward zero: 2.9 gives 2 and -0.7 gives 0.
    return static_cast<int>(std::trunc(v));
}

std::uint16_t Count16(int n) {
    // A count of 70000 gives 65535, and a negative count gives 0.
    return static_cast<std::uint16_t>(std::clamp(n, 0, 65535));
}

} // namespace

TListGrphCtrl::TListGrphCtrl(QWidget& owner) : owner_(owner) {}

TListGrphCtrl::~TListGrphCtrl() = default;

void TListGrphCtrl::SetSource(const TSeriesSet& set, TContainerSettings& settings) {
    // The old panels go before set_ is replaced, because their views were filled from the old
    // series' spans.
    FreeItems();
    set_ = set;
    settings_ = &settings;
    // The pairs must exist before CreateItems, since AvailableCount depends on the pair count.
    pairs_.FillPairs(set_.Count(), settings.PairCombination);
    CreateItems();
}

void TListGrphCtrl::FreeItems() {
    items_.clear();
}

int TListGrphCtrl::AvailableCount() const {
    // Zero before any SetSource.
    if (!settings_) return 0;
    return marv::AvailableCount(settings_->ViewMode, set_.Count(), pairs_.PairCount());
}

int TListGrphCtrl::CellsPerPage() const {
    return settings_ ? marv::CellsPerPage(*settings_) : 0;
}

void TListGrphCtrl::CreateItems() {
    // CreateItems runs only from SetSource, so the panel kind chosen here stays until the next
    // SetSource.
    grid_ = GridOf(*settings_);
    const int count = PanelCount(settings_->ViewMode, AvailableCount(), grid_);
    const bool phase =
        settings_->ViewMode == ViewPair2DRunning || settings_->ViewMode == ViewGraphs2D;
    items_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<TGraphItem>();
        if (phase)
            item->Control = std::make_unique<TGraphicControl2D>(&owner_);
        else
            item->Control = std::make_unique<TGraphicControl1D>(&owner_);
        items_.push_back(std::move(item));
    }
}

void TListGrphCtrl::ShowFrom(int first) {
    if (!settings_) return;
    FillItems(ShownFrom(first, AvailableCount(), CellsPerPage()));
    PlaceItems();
}

void TListGrphCtrl::FillItems(int first) {
    for (int i = 0; i < int(items_.size()); ++i) {
        TGraphItem& item = *items_[static_cast<std::size_t>(i)];
        // Cells are numbered from 1, as CellRect takes them.
        const int cell = i + 1;
        switch (settings_->ViewMode) {
        case ViewIndividual:
            FillSingle(first + i, item, cell);
            break;
        case ViewPair1D:
            // Every cell uses the same pair: cell 1 shows the pair's first series and any other
            // cell shows its second.
            FillPairOne(first, item, cell);
            break;
        case ViewPair2DRunning:
            FillPair(first + i, item, cell);
            break;
        case ViewGraphs2D:
            FillPairGrid(first + i, item, cell);
            break;
        // Other view modes leave the items as they were.
        default:
            break;
        }
    }
    firstShown_ = first;
}

QString TListGrphCtrl::LegendOf(int series) const {
    const QString& legend = set_.Series(series).Legend;
    // An empty legend becomes the caption prefix followed by the series number, for example prefix
    // P and series 3 give P3.
    return legend.isEmpty() ? set_.CaptionPrefix + QString::number(series) : legend;
}

void TListGrphCtrl::FillSingle(int series, TGraphItem& item, int cell) {
    // FillPairOne also comes here, which is why the pair grid's work rectangle can apply.
    const TMultiOptions& multi =
        settings_->ViewMode == ViewIndividual ? settings_->MultiInd : settings_->MultiPair;
    item.Cell = CellRect(multi.WorkRect, grid_.Rows, grid_.Cols, cell);

    const TSeriesItem& s = set_.Series(series);
    item.View = TSeriesView{};
    item.View.Curve1 = s.Span();
    item.View.FirstIndex = 1;
    item.View.LastIndex = Count16(s.Count());
    item.View.StepIndex = 1;

    // The template holds the last cell filled; each cell keeps its own copy.
    TGraphOptions& g = settings_->Graph1D;
    g.NumFunc = 1;
    // Automatic X runs from 1 to the series length, for example 1..500 for 500 values.
    if (g.AutoGapX) {
        g.LeftX = 1;
        g.RightX = s.Count();
    }
    g.ViewLeftX = g.LeftX;
    g.ViewRightX = g.RightX;
    if (g.AutoGapY) {
        // CommonGapY 1 gives all cells the same common bounds so that they compare directly; any
        // other value uses the series' own bounds.
        g.LowY = g.CommonGapY == 1 ? g.CommonLow : s.Minimum;
        g.TopY = g.CommonGapY == 1 ? g.CommonHigh : s.Maximum;
    }
    if (g.AutoExactX) g.ExactX = 0;
    g.Title = s.TopCaption;
    g.TopLeg.clear();
    g.LowLeg.clear();
    g.Curve(1).LegFunc = LegendOf(series);
    g.Curve(1).ShowFunc = 1;
    item.Options = g;
}

void TListGrphCtrl::FillPairOne(int pair, TGraphItem& item, int cell) {
    const TPair p = pairs_.GetPair(pair);
    FillSingle(cell == 1 ? p.First : p.Second, item, cell);
}

void TListGrphCtrl::FillPair(int pair, TGraphItem& item, int cell) {
    item.Cell = CellRect(settings_->MultiPair.WorkRect, grid_.Rows, grid_.Cols, cell);
    const TPair p = pairs_.GetPair(pair);
    const TSeriesItem& x = set_.Series(p.First);
    const TSeriesItem& y = set_.Series(p.Second);

    item.View = TSeriesView{};
    item.View.Curve1 = x.Span();
    item.View.Curve2 = y.Span();
    item.View.FirstIndex = 1;
    item.View.LastIndex = Count16(x.Count());
    item.View.StepIndex = 1;

    TGraphOptions& g = settings_->Graph2D;
    g.NumFunc = 2;
    if (g.AutoGapX) {
        // Phase graphs set the view range directly, leaving LeftX and RightX untouched.
        g.ViewLeftX = g.CommonGapX == 1 ? g.CommonLow : x.Minimum;
        g.ViewRightX = g.CommonGapX == 1 ? g.CommonHigh : x.Maximum;
    }
    if (g.AutoGapY) {
        g.LowY = g.CommonGapY == 1 ? g.CommonLow : y.Minimum;
        g.TopY = g.CommonGapY == 1 ? g.CommonHigh : y.Maximum;
    }
    if (g.AutoExactX) g.ExactX = 2;
    if (g.AutoExactY) g.ExactY = 2;
    g.ShowGridX = 0;
    g.ShowGridY = 0;
    g.ShowLegBox = 0;
    g.Title = x.TopCaption + QStringLiteral(" - ") + y.TopCaption;
    g.TopLeg.clear();
    g.LowLeg.clear();
    g.Curve(1).LegFunc = LegendOf(p.First);
    g.Curve(2).LegFunc = LegendOf(p.Second);
    item.Options = g;
}

// Small phase portraits: the title only, no tick labels, captions or markers.
void TListGrphCtrl::FillPairGrid(int pair, TGraphItem& item, int cell) {
    // The full pair graph is built first; only the cell's copy is stripped, so the Graph2D
    // template keeps its captions.
    FillPair(pair, item, cell);
    item.Options.ShowLegTop = 0;
    item.Options.ShowLegLow = 0;
    item.Options.ShowLegX = 0;
    item.Options.ShowLegY = 0;
    item.Options.Curve(1).StlPoint = MarkerNone;
}

void TListGrphCtrl::PlaceItems() {
    // Only the small phase grid goes without the running point.
    const bool runningPoint = settings_->ViewMode != ViewGraphs2D;
    for (const auto& item : items_) {
        const TCellRect& c = item->Cell;
        item->Control->setGeometry(c.Left, c.Top, c.Width(), c.Height());
        // The panel gets pointers into its item, which outlives it.
        item->Control->SetGraph(&item->Options, &item->View, runningPoint);
    }
}

void TListGrphCtrl::AlignGraphs() {
    if (!settings_) return;
    int legBox = -1;
    int legY = -1;
    for (const auto& item : items_) {
        // Only line-graph panels report widths to align; phase panels are skipped.
        if (!dynamic_cast<const TGraphicControl1D*>(item->Control.get())) continue;
        legBox = std::max(legBox, item->Control->UsedWidthLegBox);
        legY = std::max(legY, item->Control->UsedWidthLegY);
    }
    // The -1 start survives only when no line panel was found.
    if (legY < 0) return; // no line graph on the page

    TGraphOptions& g = settings_->Graph1D;
    const std::uint8_t autoLegY = g.AutoWidthLegY;
    const std::uint8_t autoLegBox = g.AutoSizeLegBox;
    // With the automatic flags off, the refill uses the fixed widths; restoring them afterwards
    // lets later fills measure again.
    g.AutoWidthLegY = 0;
    g.AutoSizeLegBox = 0;
    g.WidthLegY = static_cast<std::uint16_t>(legY);
    g.WidthLegBox = static_cast<std::uint16_t>(legBox);
    // ShowFrom copies the changed template into every cell.
    ShowFrom(firstShown_);
    g.AutoWidthLegY = autoLegY;
    g.AutoSizeLegBox = autoLegBox;
}

void TListGrphCtrl::DrawAll(QPainter& painter, const QRect& target, const QRect& source,
                            int topOffset) const {
    // An empty source gives nothing to scale and would divide by zero.
    if (source.width() <= 0 || source.height() <= 0) return;
    // One scale for both axes keeps the aspect ratio: a 1000x800 source into 500x500 gives
    // min(0.5, 0.625) = 0.5.
    const double scale = std::min(double(target.width()) / source.width(),
                                  double(target.height()) / source.height());
    const auto mapX = [&](int x) { return Trunc(x * scale + target.left()); };
    const auto mapY = [&](int y) { return Trunc(y * scale + target.top()); };
    for (const auto& item : items_) {
        TGrphControl& panel = *item->Control;
        if (panel.Picture().IsEmpty()) continue;
        const int left = panel.x();
        const int top = panel.y() - topOffset;
        const QSize surface = panel.Surface().size();
        const int x1 = mapX(left), y1 = mapY(top);
        // Both corners are mapped, not the width, so neighbouring cells that share an edge land on
        // the same pixel.
        const int x2 = mapX(left + surface.width()), y2 = mapY(top + surface.height());
        panel.Picture().Draw(painter, QRectF(x1, y1, x2 - x1, y2 - y1));
    }
}

} // namespace marv
