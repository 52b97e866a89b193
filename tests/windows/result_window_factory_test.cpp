// Each result entry gets the window of its kind holding its sets, settings, caption and state.
#include "windows/container_single.h"
#include "windows/container_top_low.h"
#include "windows/multi_window.h"
#include "windows/result_window_factory.h"

#include <gtest/gtest.h>

namespace marv {
namespace {

// Series i starts at 1 + i, so every series in the set differs. The title lets the top and bottom
// sets be told apart in the windows.
TSeriesSet SetOf(const char* title, int items) {
    TSeriesSet set;
    for (int i = 0; i < items; ++i)
        set.Add(MakeSeriesItem(ShareValues(std::vector<double>{1.0 + i, 2.0, 3.0})));
    set.Title = QString::fromLatin1(title);
    return set;
}

// One entry is reused for all three kinds. Only Kind and InitialState change between calls, so
// each window must take everything else from that same entry.
TEST(ResultWindowFactory, EveryKindTakesTheEntry) {
    TResultEntry entry;
    entry.FirstSet = SetOf("first", 2);
    entry.SecondSet = SetOf("second", 1);
    entry.Settings.MultiPair.Rows = 7;
    entry.Caption = QStringLiteral("the caption");

    // The entry's WindowMaximized constant has to arrive as the window's
    // InitialWindowState::Maximized.
    entry.Kind = WindowKind::Single;
    entry.InitialState = WindowMaximized;
    auto single = MakeResultWindow(entry);
    auto* s = dynamic_cast<TFormContainerSingle*>(single.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SeriesSet.Items, entry.FirstSet.Items) << "the values are shared, not copied";
    EXPECT_EQ(s->InitialState(), InitialWindowState::Maximized);
    EXPECT_EQ(s->windowTitle(), "the caption");
    EXPECT_EQ(s->Settings.MultiPair.Rows, 7);

    // The top/bottom window takes FirstSet as its top and SecondSet as its bottom, which the
    // titles below confirm.
    entry.Kind = WindowKind::TopBottom;
    entry.InitialState = WindowMinimized;
    auto topLow = MakeResultWindow(entry);
    auto* t = dynamic_cast<TFormContainerTopLow*>(topLow.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TopSet.Title, "first");
    EXPECT_EQ(t->BottomSet.Title, "second");
    EXPECT_EQ(t->InitialState(), InitialWindowState::Minimized);

    // InitialState is still Minimized from the previous step and is not checked here. The multi
    // window holds the first set's two series, and DataSets() reports a single set.
    entry.Kind = WindowKind::Multi;
    auto multi = MakeResultWindow(entry);
    auto* m = dynamic_cast<TFormContainerMulti*>(multi.get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->SeriesSet.Count(), 2);
    EXPECT_EQ(m->DataSets().size(), 1u);
}

} // namespace
} // namespace marv
