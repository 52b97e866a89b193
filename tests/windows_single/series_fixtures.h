#pragma once
// Small series sets for the window tests.
#include "stages/engine/shared_values.h"
#include "stages/series_set.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace marv::test {

// A set of the given series, legends "S1", "S2", ... and the given title.
inline TSeriesSet SetOf(std::initializer_list<std::vector<double>> series,
                        const QString& title = QStringLiteral("Set")) {
    TSeriesSet set;
    int number = 0;
    for (const std::vector<double>& values : series) {
        ++number;
        set.Add(MakeSeriesItem(ShareValues(values), QStringLiteral("S%1").arg(number),
                               QStringLiteral("top %1").arg(number),
                               QStringLiteral("bottom %1").arg(number)));
    }
    set.Title = title;
    return set;
}

// n points of a sine of the given amplitude.
inline std::vector<double> Wave(int n, double amplitude = 1.0, double period = 40.0) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(amplitude * std::sin(2 * M_PI * i / period));
    return v;
}

} // namespace marv::test
