// The graph list of a multigraphics window: panels per view, what each cell shows, paging,
// legends, the templates filled in place, and aligning the line graphs.
#include "graphs/panels/line_graph_panel.h"
#include "graphs/panels/phase_graph_panel.h"
#include "multi_fixtures.h"
#include "windows/graph_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace marv {
namespace {

using test::MakeSet;

// The owner is sized and shown so that panel geometry and visibility can be checked. The list is
// built on it, after settings in member order.
struct ListFixture {
    QWidget owner;
    TContainerSettings settings = BuiltInSettings();
    TListGrphCtrl list{owner};

    explicit ListFixture(int view, int rule = PairsAll) {
        owner.resize(600, 400);
        owner.show();
        settings.ViewMode = static_cast<std::uint8_t>(view);
        settings.PairCombination = static_cast<std::uint8_t>(rule);
        settings.MultiInd.WorkRect = settings.MultiPair.WorkRect = TWorkRect{0, 0, 600, 400};
    }
    // The source has to be set before ShowFrom, which lays out panels for it.
    void Show(const TSeriesSet& set, int first) {
        list.SetSource(set, settings);
        list.ShowFrom(first);
    }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& item : list.Items())
            titles << item->Options.Title;
        return titles;
    }
};

QStringList Names(int from, int to) {
    QStringList names;
    for (int s = from; s <= to; ++s)
        names << QStringLiteral("S%1").arg(s);
    return names;
}

TEST(GraphList, IndividualGraphicsPageThroughTheSeries) {
    ListFixture f(ViewIndividual);
    const TSeriesSet set = MakeSet(20);
    // Asking for series 10 with 20 series on the 3 × 3 grid gives series 10..18.
    f.Show(set, 10);
    ASSERT_EQ(f.list.Items().size(), 9u);
    EXPECT_EQ(f.list.FirstShown(), 10);
    EXPECT_EQ(f.Titles(), Names(10, 18));
    for (int k = 1; k <= 9; ++k) {
        const TGraphItem& item = *f.list.Items()[static_cast<std::size_t>(k - 1)];
        EXPECT_NE(dynamic_cast<TGraphicControl1D*>(item.Control.get()), nullptr);
        // The panel's curve is compared by data pointer, so it must use the series' own value
        // buffer.
        EXPECT_EQ(item.View.Curve1.data(), set.Series(9 + k).Values->data()) << "cell " << k;
        EXPECT_EQ(item.View.LastIndex, 50);
        const TCellRect cell = CellRect(f.settings.MultiInd.WorkRect, 3, 3, k);
        EXPECT_EQ(item.Control->geometry(),
                  QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
        EXPECT_TRUE(item.Control->isVisible());
    }
    // The template holds what the last cell got.
    EXPECT_EQ(f.settings.Graph1D.Title, "S18");

    f.list.ShowFrom(1);
    EXPECT_EQ(f.Titles(), Names(1, 9)) << "paging refills the same panels";
    EXPECT_EQ(f.list.Items().size(), 9u);
}

TEST(GraphList, AShortListFillsPartOfOnePageFromTheStart) {
    ListFixture f(ViewIndividual);
    f.Show(MakeSet(5), 3);
    EXPECT_EQ(f.list.FirstShown(), 1);
    EXPECT_EQ(f.Titles(), Names(1, 5));
    const TCellRect fifth = CellRect(f.settings.MultiInd.WorkRect, 3, 3, 5);
    EXPECT_EQ(f.list.Items()[4]->Control->geometry().topLeft(), QPoint(fifth.Left, fifth.Top))
        << "the second row holds two panels";
    // On a 3 × 3 grid, cell 5 is row 2, column 2, so both of its coordinates are away from the
    // corner.
    EXPECT_GT(fifth.Top, 0);
    EXPECT_GT(fifth.Left, 0);
}

TEST(GraphList, PairOfLineGraphsShowsBothSeriesOneAboveTheOther) {
    ListFixture f(ViewPair1D);
    // Series 1 and 3 form the second pair, and the view shows one pair per page. AvailableCount
    // counts the 3 pairs, not the series.
    f.Show(MakeSet(3), 2); // pairs (1,2), (1,3), (2,3): the second is (1,3)
    ASSERT_EQ(f.list.Items().size(), 2u);
    EXPECT_EQ(f.Titles(), (QStringList{"S1", "S3"}));
    const QRect top = f.list.Items()[0]->Control->geometry();
    const QRect bottom = f.list.Items()[1]->Control->geometry();
    EXPECT_EQ(top.left(), bottom.left());
    EXPECT_GT(bottom.top(), top.bottom());
    EXPECT_EQ(f.list.CellsPerPage(), 1);
    EXPECT_EQ(f.list.AvailableCount(), 3);

    ListFixture lone(ViewPair1D);
    lone.Show(MakeSet(1), 1);
    EXPECT_TRUE(lone.list.Items().empty()) << "one series has no pair";
}

TEST(GraphList, PhaseGraphsOfPairs) {
    ListFixture running(ViewPair2DRunning);
    // With PairsAll over 4 series, the pairs run (1,2), (1,3), (1,4), (2,3), (2,4), (3,4), so
    // position 6 is (3,4).
    running.Show(MakeSet(4), 6);
    ASSERT_EQ(running.list.Items().size(), 1u);
    const auto* panel = dynamic_cast<TGraphicControl2D*>(running.list.Items()[0]->Control.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasRunStrip());
    EXPECT_EQ(running.Titles(), (QStringList{"S3 - S4"}));

    ListFixture grid(ViewGraphs2D);
    grid.settings.MultiPair.Rows = grid.settings.MultiPair.Cols = 2;
    grid.Show(MakeSet(3), 1);
    // Three pairs fill three cells of the 2 × 2 grid.
    ASSERT_EQ(grid.list.Items().size(), 3u) << "the fourth cell stays empty";
    EXPECT_EQ(grid.Titles(), (QStringList{"S1 - S2", "S1 - S3", "S2 - S3"}));
    for (const auto& item : grid.list.Items()) {
        const auto* phase = dynamic_cast<TGraphicControl2D*>(item->Control.get());
        ASSERT_NE(phase, nullptr);
        EXPECT_FALSE(phase->HasRunStrip());
        const TGraphOptions& o = item->Options;
        EXPECT_EQ(o.ShowTitle, 1);
        EXPECT_EQ(o.ShowLegX + o.ShowLegY + o.ShowLegTop + o.ShowLegLow, 0);
        EXPECT_EQ(o.Curve(1).StlPoint, MarkerNone);
    }
    // Only the cells' own copies lose their labels and markers.
    EXPECT_EQ(grid.settings.Graph2D.ShowLegX, 1);
    EXPECT_EQ(grid.settings.Graph2D.Curve(1).StlPoint, MarkerCircle);
}

TEST(GraphList, EmptyLegendsBecomeThePrefixAndTheNumber) {
    ListFixture single(ViewIndividual);
    // The series listed in braces have empty legends. Series 2 is filled in as the prefix followed
    // by its number, while series 1 keeps its own legend.
    single.Show(MakeSet(3, 50, {2}), 1);
    EXPECT_EQ(single.list.Items()[0]->Options.Curve(1).LegFunc, "L1");
    EXPECT_EQ(single.list.Items()[1]->Options.Curve(1).LegFunc, "PC#-2");

    ListFixture noPrefix(ViewIndividual);
    // With a null prefix, only the series number is used.
    noPrefix.Show(MakeSet(3, 50, {3}, QString()), 1);
    EXPECT_EQ(noPrefix.list.Items()[2]->Options.Curve(1).LegFunc, "3");

    ListFixture pairs(ViewGraphs2D);
    pairs.Show(MakeSet(3, 50, {1}), 1);
    const TGraphOptions& first = pairs.list.Items()[0]->Options;
    // In the pair (1,2), only the curve of the series with the empty legend gets a made-up legend.
    EXPECT_EQ(first.Curve(1).LegFunc, "PC#-1");
    EXPECT_EQ(first.Curve(2).LegFunc, "L2");
}

// Used as MakeSet's per-series function, so later series get values a power of ten larger and
// wider axis labels.
double Tenfold(int s) {
    return std::pow(10.0, s);
}

TEST(GraphList, LineGraphRangesFollowTheTemplateFlags) {
    const TSeriesSet set = MakeSet(3, 50, {}, QStringLiteral("PC#-"), Tenfold);
    {
        ListFixture f(ViewIndividual);
        f.Show(set, 1);
        // With the template's built-in flags, the Y range comes from the series' own minimum and
        // maximum, and the X range spans its 50 points.
        const TGraphOptions& o = f.list.Items()[1]->Options;
        EXPECT_EQ(o.LowY, set.Series(2).Minimum);
        EXPECT_EQ(o.TopY, set.Series(2).Maximum);
        EXPECT_EQ(o.LeftX, 1);
        EXPECT_EQ(o.RightX, 50);
        EXPECT_EQ(o.ExactX, 0);
        EXPECT_EQ(o.TopLeg, "");
        EXPECT_EQ(o.NumFunc, 1);
    }
    {
        ListFixture f(ViewIndividual);
        // CommonGapY makes CommonLow and CommonHigh the Y range. AutoGapX 0 makes the template's
        // LeftX and RightX the visible X range.
        f.settings.Graph1D.CommonGapY = 1;
        f.settings.Graph1D.CommonLow = -7;
        f.settings.Graph1D.CommonHigh = 9;
        f.settings.Graph1D.AutoGapX = 0;
        f.settings.Graph1D.LeftX = 5;
        f.settings.Graph1D.RightX = 30;
        f.Show(set, 1);
        const TGraphOptions& o = f.list.Items()[1]->Options;
        EXPECT_EQ(o.LowY, -7);
        EXPECT_EQ(o.TopY, 9);
        EXPECT_EQ(o.ViewLeftX, 5);
        EXPECT_EQ(o.ViewRightX, 30);
    }
    {
        ListFixture f(ViewPair2DRunning);
        f.Show(set, 2); // (1, 3)
        // For pair (1,3), series 1 spans X and series 3 spans Y. Grids and the legend box are off
        // and two curves are drawn.
        const TGraphOptions& o = f.list.Items()[0]->Options;
        EXPECT_EQ(o.ViewLeftX, set.Series(1).Minimum);
        EXPECT_EQ(o.ViewRightX, set.Series(1).Maximum);
        EXPECT_EQ(o.LowY, set.Series(3).Minimum);
        EXPECT_EQ(o.TopY, set.Series(3).Maximum);
        EXPECT_EQ(o.ExactX, 2);
        EXPECT_EQ(o.ExactY, 2);
        EXPECT_EQ(o.ShowGridX + o.ShowGridY + o.ShowLegBox, 0);
        EXPECT_EQ(o.NumFunc, 2);
    }
}

TEST(GraphList, AligningGivesEveryLineGraphTheWidestLabelColumn) {
    ListFixture f(ViewIndividual);
    f.Show(MakeSet(3, 50, {}, QStringLiteral("PC#-"), Tenfold), 1);
    std::vector<int> before;
    for (const auto& item : f.list.Items())
        before.push_back(item->Control->UsedWidthLegY);
    // The widest label column before aligning is the target that every panel must reach.
    ASSERT_LT(before[0], before[2]) << "the labels of larger values are wider";
    const int widest = *std::max_element(before.begin(), before.end());

    f.list.AlignGraphs();
    for (const auto& item : f.list.Items()) {
        EXPECT_EQ(item->Control->UsedWidthLegY, widest);
        EXPECT_EQ(item->Options.WidthLegY, widest);
        EXPECT_EQ(item->Options.AutoWidthLegY, 0);
    }
    // The template stores the common width but keeps its automatic-width flag. Only the cells'
    // copies are switched to a fixed width.
    EXPECT_EQ(f.settings.Graph1D.WidthLegY, widest) << "the width stays in the template";
    EXPECT_EQ(f.settings.Graph1D.AutoWidthLegY, 1) << "its flag as it was";
    EXPECT_EQ(f.settings.Graph1D.AutoSizeLegBox, 1);
}

TEST(GraphList, FindPairAndRefillingWithAnotherRule) {
    ListFixture f(ViewPair2DRunning);
    f.Show(MakeSet(4), 1);
    // Of the six pairs of 4 series, (2,4) is fifth.
    EXPECT_EQ(f.list.FindPair(2, 4), 5);
    EXPECT_EQ(f.list.FindPair(4, 2), 0);
    f.settings.PairCombination = PairsNear;
    // Refilling with PairsNear leaves (1,2), (2,3), (3,4), so (2,4) is gone and (2,3) is second.
    f.Show(MakeSet(4), 1);
    EXPECT_EQ(f.list.FindPair(2, 4), 0);
    EXPECT_EQ(f.list.FindPair(2, 3), 2);
    EXPECT_EQ(f.list.AvailableCount(), 3);
}

} // namespace
} // namespace marv
