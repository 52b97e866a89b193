/*
 * Copies a series set's title, captions and legends into a graph record and marks each copied
 * curve shown.
 */
#include "windows/set_texts.h"

#include <algorithm>

namespace marv {

void TakeSetTexts(TGraphOptions& o, const TSeriesSet& set) {
    o.Title = set.Title;
    const int curves = std::min<int>(set.Count(), int(o.Func.size()));
    // Series beyond the record's curve slots are dropped, and an empty set still counts one curve:
    // 5 series into 3 slots give 3, none give 1.
    o.NumFunc = static_cast<std::uint8_t>(std::max(curves, 1));
    for (int i = 1; i <= curves; ++i) {
        const TSeriesItem& item = set.Series(i);
        o.TopLeg = item.TopCaption; // the last series' captions stay
        o.LowLeg = item.BottomCaption;
        o.Curve(i).ShowFunc = 1;
        o.Curve(i).LegFunc = item.Legend;
    }
}

} // namespace marv
