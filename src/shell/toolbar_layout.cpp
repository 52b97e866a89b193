#include "toolbar_layout.h"

namespace marv {

std::array<int, ToolButtonCount> ToolButtonLefts(int x0, int w) {
    std::array<int, ToolButtonCount> left{};
    auto group = [&](int first, int last, int start) {
        for (int i = first; i <= last; ++i)
            left[i] = start + (i - first) * (w - 1);
    };
    group(TbOpen, TbExit, x0);
    group(TbReport, TbData, x0 + 5 * (w - 1) + 10);
    group(TbTransform, TbGrouping, x0 + 8 * (w - 1) + 20);
    // The grouping button widens the calculation group by one: the steps move along.
    left[TbPrior] = x0 + 12 * w + 18 + (w - 1);
    left[TbNext] = left[TbPrior] + w - 1;
    return left;
}

} // namespace marv
