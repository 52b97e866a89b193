// The result list over windows in memory.
#include "fake_result_windows.h"

#include "shell/core/texts.h"

#include <gtest/gtest.h>

namespace marv::test {
namespace {

// Only kind, first-set title and initial state are set; the fake takes the title as the window
// caption.
TResultEntry Entry(const QString& title, WindowKind kind = WindowKind::Single,
                   std::uint8_t state = WindowMinimized) {
    TResultEntry e;
    e.Kind = kind;
    e.FirstSet.Title = title;
    e.InitialState = state;
    return e;
}

TEST(ResultList, AddingACaptionAgainDropsItAndEveryLaterEntry) {
    FakeResultWindows windows;
    TResultList list(windows);
    for (const char* t : {"A", "B", "C", "D"})
        list.AddResult(Entry(t));
    // With A, B, C, D open, adding another B drops the old B and everything after it, then appends
    // the new B at position 2; a second A then leaves A alone at position 1.
    EXPECT_EQ(list.AddResult(Entry("B")), 2);
    EXPECT_EQ(windows.Captions(), QStringList({"A", "B"}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.AddResult(Entry("A")), 1);
    EXPECT_EQ(windows.Captions(), QStringList({"A"}));
}

TEST(ResultList, DiscardFrom) {
    struct Case {
        int position;
        QStringList left;
    };
    // Positions are 1-based: 1 empties the list and 2 keeps only A, while 4 (count + 1), 5 and 0
    // match no entry and leave all three.
    for (const Case& c : std::vector<Case>{{1, {}},
                                           {2, {"A"}},
                                           {3, {"A", "B"}},
                                           {4, {"A", "B", "C"}}, // count + 1: nothing
                                           {5, {"A", "B", "C"}},
                                           {0, {"A", "B", "C"}}}) {
        FakeResultWindows windows;
        TResultList list(windows);
        for (const char* t : {"A", "B", "C"})
            list.AddResult(Entry(t));
        list.DiscardFrom(c.position);
        EXPECT_EQ(windows.Captions(), c.left) << c.position;
        // Count follows the windows, so the list drops its entry together with each discarded
        // window.
        EXPECT_EQ(list.Count(), c.left.size());
    }
}

TEST(ResultList, ActivatesAndFindsTheActivePosition) {
    // Declared outside the inner block so its records can be checked after the list is destroyed.
    FakeResultWindows windows;
    {
        TResultList list(windows);
        // An empty list reports position 0.
        EXPECT_EQ(list.PositionOfActive(), 0);
        list.AddResult(Entry("A", WindowKind::Single, WindowMaximized));
        list.AddResult(Entry("B"));
        list.AddResult(Entry("C"));
        // The fake activates each window it opens, so the last added, C at position 3, is active.
        EXPECT_EQ(list.PositionOfActive(), 3);
        list.ActivateResult(2);
        EXPECT_EQ(list.PositionOfActive(), 2);
        // B was opened with WindowMinimized, and the fake's Activate turns its state from 1 into
        // 2.
        EXPECT_EQ(windows.Find(list.At(2).Window)->State, 2); // restored from minimised
        list.ActivateResult(7);                               // not in the list: nothing
        EXPECT_EQ(list.PositionOfActive(), 2);
        windows.Focus(NoWindow + 1000); // a window that is no result
        // An active window that belongs to no entry also gives position 0.
        EXPECT_EQ(list.PositionOfActive(), 0);
    }
    // Destroying the list destroys its windows.
    EXPECT_TRUE(windows.Windows.empty());
}

TEST(WindowSettings, SingleAndTopBottomTakeTitlesAndLegends) {
    SetLanguage(Language::English);
    TResultEntry e = Entry("Source&reconstructed series", WindowKind::TopBottom);
    e.FirstSet.Add(MakeSeriesItem(ShareValues(std::vector<double>{1, 2}), "Time series"));
    e.FirstSet.Add(
        MakeSeriesItem(ShareValues(std::vector<double>{3}), "Reconstructed", "top", "bottom"));
    e.SecondSet.Add(MakeSeriesItem(ShareValues(std::vector<double>{0}), "Residuals", "t2", "b2"));
    e.SecondSet.Title = "Series of residuals";
    // Each set gives its title and its curve count, and each item gives its curve's legend; the
    // top and low legends are overwritten item by item, so "Time series" (no captions) is followed
    // by "top" and "bottom".
    const TContainerSettings s = WindowSettings(e);
    EXPECT_EQ(s.Graph1D.Title, "Source&reconstructed series");
    EXPECT_EQ(s.Graph1D.NumFunc, 2);
    EXPECT_EQ(s.Graph1D.TopLeg, "top"); // the last item's captions stay
    EXPECT_EQ(s.Graph1D.LowLeg, "bottom");
    EXPECT_EQ(s.Graph1D.Curve(1).LegFunc, "Time series");
    EXPECT_EQ(s.Graph1D.Curve(2).LegFunc, "Reconstructed");
    EXPECT_EQ(s.GraphLow.Title, "Series of residuals");
    EXPECT_EQ(s.GraphLow.NumFunc, 1);
    EXPECT_EQ(s.GraphLow.Curve(1).LegFunc, "Residuals");
    EXPECT_EQ(s.GraphLow.TopLeg, "t2");
    // Everything else is the default look.
    EXPECT_EQ(s.Graph1D.ClrIntFon, BuiltInSettings().Graph1D.ClrIntFon);
}

TEST(WindowSettings, MultigraphicsKeepTheStagesCaptionLines) {
    TResultEntry e = Entry("Eigenvectors", WindowKind::Multi);
    e.FirstSet.Add(MakeSeriesItem(ShareValues(std::vector<double>{-1, 2})));
    e.FirstSet.Add(MakeSeriesItem(ShareValues(std::vector<double>{0, 3})));
    e.Settings.MultiInd.TopLeg = "source";
    e.Settings.MultiPair.LowLeg = "decomposition";
    // Only the caption lines set by the stage survive; Rows comes back as the built-in value.
    e.Settings.MultiInd.Rows = 7; // not kept: the defaults come first
    const TContainerSettings s = WindowSettings(e);
    EXPECT_EQ(s.MultiInd.TopLeg, "source");
    EXPECT_EQ(s.MultiPair.LowLeg, "decomposition");
    EXPECT_EQ(s.MultiInd.Title, "Eigenvectors");
    EXPECT_EQ(s.MultiPair.Title, "Eigenvectors");
    EXPECT_EQ(s.MultiInd.Rows, BuiltInSettings().MultiInd.Rows);
    // The common bounds come from the first set's values: -1, 2 and 0, 3 give a low of -1 and a
    // high of 3.
    EXPECT_EQ(s.Graph1D.CommonLow, -1.0);
    EXPECT_EQ(s.Graph2D.CommonHigh, 3.0);
}

} // namespace
} // namespace marv::test
