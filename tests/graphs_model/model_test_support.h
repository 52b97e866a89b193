#pragma once
// Helpers of the graph model tests: options, data and a look into the recorded operations.
#include "graphs/model/abstract_graphic.h"
#include "graphs/picture/picture_data.h"

#include <functional>
#include <vector>

namespace marv::test {

// Every Show flag off.
inline TGraphOptions BareOptions() {
    TGraphOptions o;
    o.ShowTitle = o.ShowLegLow = o.ShowLegTop = o.ShowLegBox = 0;
    o.ShowLegX = o.ShowLegY = o.ShowGridX = o.ShowGridY = o.ShowZeroLine = 0;
    return o;
}

inline std::vector<double> Ramp(int n, double from = 0.0, double step = 1.0) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = from + i * step;
    return v;
}

template <class Op> std::vector<Op> OpsOf(const TPicture& picture) {
    std::vector<Op> out;
    for (const TPictureOp& op : picture.Data()->Ops)
        if (const Op* p = std::get_if<Op>(&op)) out.push_back(*p);
    return out;
}

template <class Op>
std::vector<Op> OpsWhere(const TPicture& picture, const std::function<bool(const Op&)>& keep) {
    std::vector<Op> out;
    for (const Op& op : OpsOf<Op>(picture))
        if (keep(op)) out.push_back(op);
    return out;
}

// The texts recorded (each carries its appended space).
inline std::vector<QString> Texts(const TPicture& picture) {
    std::vector<QString> out;
    for (const OpText& t : OpsOf<OpText>(picture))
        out.push_back(t.Text);
    return out;
}

} // namespace marv::test
