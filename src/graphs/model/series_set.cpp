/*
 * Computes value bounds: ScanBounds over one vector, and UpdateBounds over a set from the bounds
 * already stored in its items.
 */
#include "series_set.h"

namespace marv {

TBounds ScanBounds(std::span<const double> values) {
    TBounds b;
    if (values.empty()) return b;
    b.Minimum = b.Maximum = values.front();
    for (double v : values) {
        if (v < b.Minimum) b.Minimum = v;
        if (v > b.Maximum) b.Maximum = v;
    }
    return b;
}

void TSeriesSet::UpdateBounds() {
    // An empty set keeps its previous Minimum and Maximum.
    if (Items.empty()) return;
    Minimum = Items.front()->Minimum;
    Maximum = Items.front()->Maximum;
    for (const auto& item : Items) {
        if (item->Minimum < Minimum) Minimum = item->Minimum;
        if (item->Maximum > Maximum) Maximum = item->Maximum;
    }
}

} // namespace marv
