// Series sets: bounds of items and sets, shallow copies, and values that outlive the engine's
// results.
#include "stages/engine/mathem.h"
#include "stages/series_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace marv {
namespace {

TSharedValues Values(std::vector<double> v) {
    return std::make_shared<const std::vector<double>>(std::move(v));
}

TSeriesItem ItemWithBounds(double minimum, double maximum) {
    TSeriesItem item;
    item.Minimum = minimum;
    item.Maximum = maximum;
    return item;
}

// Bounds are scanned from the first value: values beyond 1e30 keep their true bounds, and no
// values give the marker bounds.
TEST(SeriesItem, BoundsComeFromTheValues) {
    const struct Case {
        TSharedValues values;
        double min, max;
    } cases[] = {
        {Values({3.0, -1.0, 2.0}), -1.0, 3.0}, {Values({4.5}), 4.5, 4.5},
        {Values({5e30, 7e30}), 5e30, 7e30},    {Values({-7e30, -5e30}), -7e30, -5e30},
        {Values({}), 1.0e30, -1.0e30},         {nullptr, 1.0e30, -1.0e30},
    };
    for (const Case& c : cases) {
        const TSeriesItem item = MakeSeriesItem(c.values, QStringLiteral("x"));
        EXPECT_EQ(item.Minimum, c.min);
        EXPECT_EQ(item.Maximum, c.max);
        EXPECT_EQ(item.Count(), c.values ? static_cast<int>(c.values->size()) : 0);
        EXPECT_EQ(item.Span().size(), static_cast<size_t>(item.Count()));
    }
    const TSeriesItem item = MakeSeriesItem(Values({1, 2}), QStringLiteral("leg"),
                                            QStringLiteral("top"), QStringLiteral("bottom"));
    EXPECT_EQ(item.Legend, QStringLiteral("leg"));
    EXPECT_EQ(item.TopCaption, QStringLiteral("top"));
    EXPECT_EQ(item.BottomCaption, QStringLiteral("bottom"));
}

// A set takes its first item's bounds, then only strictly smaller minima and larger maxima.
TEST(SeriesSet, BoundsFollowTheItems) {
    using B = std::pair<double, double>;
    const struct Case {
        std::vector<B> items;
        B bounds;
    } cases[] = {
        {{{-1, 2}, {0, 3}}, {-1, 3}},
        {{{0, 3}, {-1, 2}}, {-1, 3}},
        {{{-1, 2}}, {-1, 2}},
        {{{5e30, 7e30}, {6e30, 6e30}}, {5e30, 7e30}},
        {{{1e30, -1e30}, {0, 3}}, {0, 3}},   // an empty item first
        {{{-2, 8}, {1e30, -1e30}}, {-2, 8}}, // an empty item later changes nothing
        {{}, {1e30, -1e30}},
    };
    for (const Case& c : cases) {
        TSeriesSet set;
        for (const B& b : c.items)
            set.Add(ItemWithBounds(b.first, b.second));
        EXPECT_EQ(set.Count(), static_cast<int>(c.items.size()));
        EXPECT_EQ(set.Minimum, c.bounds.first);
        EXPECT_EQ(set.Maximum, c.bounds.second);
    }
}

TEST(SeriesSet, ItemsByIndexAndBySeriesNumber) {
    TSeriesSet set;
    set.Add(MakeSeriesItem(Values({1}), QStringLiteral("first")));
    set.Add(MakeSeriesItem(Values({2}), QStringLiteral("second")));
    EXPECT_EQ(set.Item(0).Legend, QStringLiteral("first"));
    EXPECT_EQ(set.Item(1).Legend, QStringLiteral("second"));
    EXPECT_EQ(set.Series(1).Legend, QStringLiteral("first"));
    EXPECT_EQ(set.Series(2).Legend, QStringLiteral("second"));
    EXPECT_THROW(set.Item(2), std::out_of_range);
    EXPECT_THROW(set.Series(0), std::out_of_range);
    EXPECT_TRUE(set.CaptionPrefix.isEmpty()) << "no prefix unless a stage gives one";
}

// A copy shares the items; emptying the stage's set leaves the copy whole.
TEST(SeriesSet, CopiesShareItemsAndOutliveTheOriginalsClearing) {
    TSeriesSet stageSet;
    stageSet.Title = QStringLiteral("Eigenvectors");
    stageSet.CaptionPrefix = QStringLiteral("EVEC# -");
    stageSet.Add(MakeSeriesItem(Values({1, -4, 2})));
    stageSet.Add(MakeSeriesItem(Values({0, 5})));

    const TSeriesSet windowSet = stageSet;
    EXPECT_EQ(windowSet.Items[0].get(), stageSet.Items[0].get()) << "shallow copy";
    stageSet.Clear();
    EXPECT_TRUE(stageSet.IsEmpty());
    EXPECT_EQ(stageSet.Minimum, 1.0e30);
    EXPECT_EQ(stageSet.Maximum, -1.0e30);

    ASSERT_EQ(windowSet.Count(), 2);
    EXPECT_EQ(windowSet.Minimum, -4);
    EXPECT_EQ(windowSet.Maximum, 5);
    EXPECT_EQ(windowSet.Title, QStringLiteral("Eigenvectors"));
    EXPECT_EQ(windowSet.CaptionPrefix, QStringLiteral("EVEC# -"));
    EXPECT_EQ(*windowSet.Series(1).Values, (std::vector<double>{1, -4, 2}));
}

class SilentProgress : public IProgress {
public:
    void Step(int percent) override { current_ = percent; }
    int Current() const override { return current_; }
    bool StopRequested() const override { return false; }

private:
    int current_ = 0;
};

// A window's set keeps the engine's vectors alive after the engine drops its results, and it is
// the last holder: once the set goes, so do the values.
TEST(SeriesSet, KeepsTheEnginesValuesAfterTheEngineDropsThem) {
    std::vector<double> series;
    for (int i = 0; i < 40; ++i)
        series.push_back(std::sin(0.3 * i) + 0.01 * i);
    TMathem engine;
    SilentProgress progress;
    engine.Decompose(series, 10, 4, false, CenteringOnce, 1e-10, progress);

    std::weak_ptr<const std::vector<double>> watched;
    std::vector<std::vector<double>> seen;
    {
        TSeriesSet set;
        for (const TSharedValues& v : engine.Decomposition()->EigVectors) {
            set.Add(MakeSeriesItem(v));
            seen.push_back(*v);
        }
        watched = engine.Decomposition()->EigVectors.front();
        const TSeriesSet windowSet = set;
        set.Clear();
        engine.Clear();
        ASSERT_FALSE(engine.HasDecomposition());

        ASSERT_EQ(windowSet.Count(), static_cast<int>(seen.size()));
        for (int k = 1; k <= windowSet.Count(); ++k)
            EXPECT_EQ(*windowSet.Series(k).Values, seen[static_cast<size_t>(k - 1)]);
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

// The series store's values are shared by one copy: the set keeps what was loaded even when the
// store's vector is changed or freed afterwards.
TEST(SeriesSet, SharedCopyOfStoredValues) {
    std::vector<double> stored{2, 7, -3};
    TSeriesSet set;
    set.Add(MakeSeriesItem(ShareValues(std::span<const double>(stored))));
    stored.assign(5, 0.0);
    EXPECT_EQ(*set.Item(0).Values, (std::vector<double>{2, 7, -3}));
    EXPECT_EQ(set.Minimum, -3);
    EXPECT_EQ(set.Maximum, 7);
}

} // namespace
} // namespace marv
