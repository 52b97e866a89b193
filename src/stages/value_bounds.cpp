/*
 * Finds the smallest and largest of the values, or the bounds of nothing for an empty span.
 */
#include "stages/value_bounds.h"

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

} // namespace marv
