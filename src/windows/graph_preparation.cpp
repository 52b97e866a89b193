#include "windows/graph_preparation.h"

#include <algorithm>
#include <cstdint>

namespace marv {
namespace {

constexpr int kCurvesPerGraph = 2;

// Series number (1-based) of a set, or an item without values when the set is shorter.
const TSeriesItem& SeriesOrEmpty(const TSeriesSet& set, int number) {
    static const TSeriesItem empty;
    return number <= set.Count() ? set.Series(number) : empty;
}

std::uint16_t Count16(const TSeriesItem& item) {
    return static_cast<std::uint16_t>(std::min(item.Count(), 0xFFFF));
}

// The parts every line graph of these windows shares: the first curve's range of indices,
// step 1, the automatic X range from 1 to rightEnd, and the whole X range in view (the
// panel narrows it to its window of visible points).
void FinishX(TGraphOptions& o, double rightEnd) {
    if (o.AutoGapX) {
        o.LeftX = 1.0;
        o.RightX = rightEnd;
    }
    o.ViewLeftX = o.LeftX;
    o.ViewRightX = o.RightX;
}

void FinishExactX(TGraphOptions& o) {
    if (o.AutoExactX) o.ExactX = 0;
}

} // namespace

void PrepareSingleGraph(TGraphOptions& o, TSeriesView& view, const TSeriesSet& set) {
    view = TSeriesView{};
    double rightEnd = 1.0;
    double high = set.Minimum; // running bounds start inverted: only shown curves widen them
    double low = set.Maximum;
    const int curves = std::min(set.Count(), kCurvesPerGraph);
    for (int i = 1; i <= curves; ++i) {
        const TSeriesItem& item = set.Series(i);
        (i == 1 ? view.Curve1 : view.Curve2) = item.Span();
        view.FirstIndex = 1;
        view.LastIndex = Count16(item);
        view.StepIndex = 1;
        rightEnd = std::max(rightEnd, double(item.Count()));
        if (o.Curve(i).ShowFunc) {
            low = std::min(low, item.Minimum);
            high = std::max(high, item.Maximum);
        }
    }
    o.NumFunc = static_cast<std::uint8_t>(std::max(curves, 1));
    FinishX(o, rightEnd);
    if (o.AutoGapY) {
        o.LowY = low;
        o.TopY = high;
    }
    FinishExactX(o);
}

void PrepareTopGraph(TGraphOptions& o, TSeriesView& view, const TSeriesSet& set) {
    const TSeriesItem& first = SeriesOrEmpty(set, 1);
    const TSeriesItem& second = SeriesOrEmpty(set, 2);
    view = TSeriesView{};
    view.Curve1 = first.Span();
    view.Curve2 = second.Span();
    view.FirstIndex = 1;
    view.LastIndex = Count16(first);
    view.StepIndex = 1;
    o.NumFunc = kCurvesPerGraph;
    FinishX(o, double(first.Count()));
    if (o.AutoGapY) {
        // A hidden curve takes no part in the range.
        const auto lowOf = [&o](const TSeriesItem& item, int k) {
            return o.Curve(k).ShowFunc ? item.Minimum : NoValuesMinimum;
        };
        const auto highOf = [&o](const TSeriesItem& item, int k) {
            return o.Curve(k).ShowFunc ? item.Maximum : NoValuesMaximum;
        };
        o.LowY = std::min(lowOf(first, 1), lowOf(second, 2));
        o.TopY = std::max(highOf(first, 1), highOf(second, 2));
        if (!(o.LowY < o.TopY)) {
            o.LowY = -1.0;
            o.TopY = 1.0;
        }
    }
    FinishExactX(o);
}

void PrepareBottomGraph(TGraphOptions& o, TSeriesView& view, const TSeriesSet& set) {
    const TSeriesItem& first = SeriesOrEmpty(set, 1);
    view = TSeriesView{};
    view.Curve1 = first.Span();
    view.FirstIndex = 1;
    view.LastIndex = Count16(first);
    view.StepIndex = 1;
    o.NumFunc = 1;
    FinishX(o, double(first.Count()));
    if (o.AutoGapY) {
        o.LowY = first.Minimum;
        o.TopY = first.Maximum;
    }
    FinishExactX(o);
}

} // namespace marv
