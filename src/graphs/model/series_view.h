#pragma once
// The data a graph model draws: one or two curves, read-only, owned by the stage results.
#include <cstdint>
#include <span>

namespace marv {

struct TSeriesView {
    std::span<const double> Curve1; // line graph: curve 1; phase graph: the X values
    std::span<const double> Curve2; // line graph: curve 2; phase graph: the Y values
    std::uint16_t FirstIndex = 1;   // 1-based
    std::uint16_t LastIndex = 0;
    std::uint16_t StepIndex = 1;

    // Curve k (1 or 2).
    std::span<const double> Curve(int k) const { return k == 1 ? Curve1 : Curve2; }

    // A view of one or two curves over their whole length with step 1.
    static TSeriesView Of(std::span<const double> curve1, std::span<const double> curve2 = {}) {
        TSeriesView v;
        v.Curve1 = curve1;
        v.Curve2 = curve2;
        v.LastIndex = static_cast<std::uint16_t>(curve1.size());
        return v;
    }
};

// Value i (1-based) of a curve.
inline double ValueAt(std::span<const double> curve, int i) {
    return curve[static_cast<std::size_t>(i - 1)];
}

} // namespace marv
