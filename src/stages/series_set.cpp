/*
 * Builds curves whose bounds are scanned from their values and collects them into sets whose
 * bounds widen as items are added; items are shared, so copies of a set share them.
 */
#include "stages/series_set.h"

#include <utility>

namespace marv {

TSeriesItem MakeSeriesItem(TSharedValues values, QString legend, QString topCaption,
                           QString bottomCaption) {
    TSeriesItem item;
    item.Values = std::move(values);
    const TBounds b = ScanBounds(item.Span());
    item.Minimum = b.Minimum;
    item.Maximum = b.Maximum;
    item.Legend = std::move(legend);
    item.TopCaption = std::move(topCaption);
    item.BottomCaption = std::move(bottomCaption);
    return item;
}

void TSeriesSet::Add(TSeriesItem item) {
    // The first item sets the bounds outright, so the empty-set sentinels never mix with real
    // values.
    if (Items.empty()) {
        Minimum = item.Minimum;
        Maximum = item.Maximum;
    } else {
        if (item.Minimum < Minimum) Minimum = item.Minimum;
        if (item.Maximum > Maximum) Maximum = item.Maximum;
    }
    // Stored as shared pointers to const, so copies of the set share the item without being able
    // to change it.
    Items.push_back(std::make_shared<const TSeriesItem>(std::move(item)));
}

void TSeriesSet::Clear() {
    Items.clear();
    Minimum = NoValuesMinimum;
    Maximum = NoValuesMaximum;
}

} // namespace marv
