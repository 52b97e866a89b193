/*
 * Support for the engine tests: finding the source tree, reading numbers from example files, a
 * slow long-double lag-covariance built from its definition, and a progress that aborts.
 * DirectCovariance first gathers column means and deviations over the K lagged vectors, then row
 * means and their grand mean, then fills the symmetric L x L matrix.
 */
#include "engine_test_support.h"

#include "shell/core/abort.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace marv::test {

std::string SourceDir() {
    const char* root = std::getenv("MARV_SOURCE_DIR");
    // An unset or empty variable falls back to the compile-time tree.
    return root && *root ? root : MARV_TEST_SOURCE_DIR;
}

std::vector<double> ExampleSeries(const std::string& name) {
    std::string path = SourceDir() + "/examples/" + name;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<double> v;
    std::string line;
    while (std::getline(in, line)) {
        // On other lines every number is appended, up to the first token that does not parse.
        if (line.empty() || line[0] == '%' || line[0] == '#') continue;
        std::istringstream ss(line);
        double d;
        while (ss >> d)
            v.push_back(d);
    }
    return v;
}

std::vector<double> DirectCovariance(const std::vector<double>& x, int lag, int centering,
                                     bool normalize) {
    // K lagged vectors of length L; for example, N 10 and L 4 give K 7.
    const int n = static_cast<int>(x.size()), l = lag, k = n - l + 1;
    std::vector<long double> mean(l, 0), dev(l, 0), row(k, 0);
    for (int j = 0; j < l; ++j) {
        for (int t = 0; t < k; ++t)
            mean[j] += x[t + j];
        mean[j] /= k;
        for (int t = 0; t < k; ++t)
            dev[j] += (x[t + j] - mean[j]) * (x[t + j] - mean[j]);
        dev[j] = std::sqrt(dev[j] / k);
    }
    long double grand = 0;
    for (int j = 0; j < l; ++j)
        grand += mean[j];
    grand /= l;
    for (int t = 0; t < k; ++t) {
        for (int j = 0; j < l; ++j)
            row[t] += x[t + j];
        row[t] /= l;
    }
    // Centring 0 uses raw values and 1 subtracts the column mean. Any other value also removes the
    // row mean and adds back the grand mean.
    auto z = [&](int t, int j) -> long double {
        switch (centering) {
        case 0:
            return x[t + j];
        case 1:
            return x[t + j] - mean[j];
        default:
            return x[t + j] - mean[j] - row[t] + grand;
        }
    };
    std::vector<double> c(static_cast<std::size_t>(l) * l);
    for (int i = 0; i < l; ++i)
        for (int j = 0; j <= i; ++j) {
            long double s = 0;
            for (int t = 0; t < k; ++t)
                s += z(t, i) * z(t, j);
            s /= k;
            // The deviations are always taken about the column means, whatever the centring.
            if (normalize) s /= dev[i] * dev[j];
            // Only j <= i is summed, and each value is mirrored.
            c[i * l + j] = c[j * l + i] = static_cast<double>(s);
        }
    return c;
}

void StopAfterPolls::Step(int percent) {
    // The gauge is recorded before the poll, so Current holds this percent even when EAbort is
    // thrown.
    current_ = percent;
    if (StopRequested()) throw EAbort();
}

} // namespace marv::test
