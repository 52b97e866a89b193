#pragma once
// An immutable vector of values shared by whoever shows it: the engine's results, the series
// sets of the result windows. Whoever holds the pointer keeps the values alive, so a window
// never reads values a later computation has freed.
#include <memory>
#include <span>
#include <vector>

namespace marv {

using TSharedValues = std::shared_ptr<const std::vector<double>>;

inline TSharedValues ShareValues(std::vector<double> values) {
    return std::make_shared<const std::vector<double>>(std::move(values));
}

// A shared copy of values held elsewhere (the series store's, for instance).
inline TSharedValues ShareValues(std::span<const double> values) {
    return ShareValues(std::vector<double>(values.begin(), values.end()));
}

} // namespace marv
