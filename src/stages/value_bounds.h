#pragma once
// The smallest and largest of a run of values.
#include <span>

namespace marv {

// The bounds of nothing: a minimum above and a maximum below every value a graph shows.
inline constexpr double NoValuesMinimum = 1.0e30;
inline constexpr double NoValuesMaximum = -1.0e30;

struct TBounds {
    double Minimum = NoValuesMinimum;
    double Maximum = NoValuesMaximum;
};

// Scans from the first value, so values beyond 1e30 keep their true bounds; no values give
// NoValuesMinimum and NoValuesMaximum.
TBounds ScanBounds(std::span<const double> values);

} // namespace marv
