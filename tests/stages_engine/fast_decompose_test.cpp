// The fast truncated decomposition against the exact one and against the matrix built from its
// definition: eigenpairs, trace and percents, reconstructions, Stop and the refused requests.
#include "engine_test_support.h"

#include "shell/core/abort.h"
#include "stages/engine/lag_covariance.h"
#include "stages/engine/leading_eigen.h"
#include "stages/engine/mathem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>

namespace marv {
namespace {

using test::DirectCovariance;
using test::RecordingProgress;

// A trend, three harmonics of different strength and a reproducible noise.
std::vector<double> MixedSeries(int n) {
    std::vector<double> x(n);
    std::uint32_t state = 12345;
    const double pi = std::numbers::pi;
    for (int t = 0; t < n; ++t) {
        state = state * 1664525u + 1013904223u;
        const double noise = (state >> 8) / double(1u << 24) - 0.5;
        x[t] = 10 + 0.02 * t + 3 * std::sin(2 * pi * t / 17) + 1.5 * std::cos(2 * pi * t / 7.3) +
               0.7 * std::sin(2 * pi * t / 3.1) + 0.4 * noise;
    }
    return x;
}

struct FastCase {
    int n;
    int lag;
    int centering;
    bool normalize;
};

// Small and medium series, the lag below and above K, every centring with and without
// normalisation.
std::vector<FastCase> AgreementCases() {
    std::vector<FastCase> cases;
    for (auto [n, lag] :
         {std::pair{120, 25}, std::pair{120, 100}, std::pair{400, 40}, std::pair{400, 370}})
        for (int c = 0; c <= 2; ++c)
            for (bool norm : {false, true})
                cases.push_back({n, lag, c, norm});
    return cases;
}

double MaxAbs(const std::vector<double>& v) {
    double m = 0;
    for (double e : v)
        m = std::max(m, std::fabs(e));
    return m;
}

TEST(DecomposeFast, AgreesWithTheExactMethod) {
    constexpr int P = 8;
    for (const FastCase& fc : AgreementCases()) {
        SCOPED_TRACE(testing::Message() << "N " << fc.n << " L " << fc.lag << " centring "
                                        << fc.centering << " norm " << fc.normalize);
        const auto x = MixedSeries(fc.n);
        TMathem exact, fast;
        RecordingProgress pe, pf;
        exact.Decompose(x, fc.lag, std::min(fc.lag, fc.n - fc.lag + 1), fc.normalize, fc.centering,
                        1e-13, pe);
        ASSERT_EQ(fast.DecomposeFast(x, fc.lag, P, fc.normalize, fc.centering, pf), fc.normalize);
        const auto e = exact.Decomposition();
        const auto f = fast.Decomposition();
        ASSERT_TRUE(f->Fast);
        ASSERT_EQ(f->EigValues->size(), std::size_t{P});
        ASSERT_EQ(f->EigVectors.size(), std::size_t{P});
        ASSERT_EQ(f->Components.size(), std::size_t{P});
        const auto& le = *e->EigValues;
        const auto& lf = *f->EigValues;
        const double top = le[0];
        auto separated = [&](int i) {
            const double below = i + 1 < static_cast<int>(le.size()) ? le[i] - le[i + 1] : top;
            const double above = i > 0 ? le[i - 1] - le[i] : top;
            return std::min(below, above) > 1e-3 * top;
        };
        for (int i = 0; i < P; ++i) {
            EXPECT_NEAR(lf[i], le[i], 1e-9 * top) << "eigenvalue " << i + 1;
            if (!separated(i)) continue;
            const auto& ve = *e->EigVectors[i];
            const auto& vf = *f->EigVectors[i];
            const double sign =
                std::inner_product(ve.begin(), ve.end(), vf.begin(), 0.0) < 0 ? -1 : 1;
            for (int j = 0; j < fc.lag; ++j)
                ASSERT_NEAR(sign * vf[j], ve[j], 1e-7) << "eigenvector " << i + 1;
        }
        // Trace and percents: of the whole spectrum, not of the P values found.
        EXPECT_NEAR(f->Trace, std::accumulate(le.begin(), le.end(), 0.0), 1e-9 * top);
        for (int i = 0; i < P; ++i) {
            EXPECT_NEAR((*f->EigPercents)[i], (*e->EigPercents)[i], 1e-7);
            EXPECT_NEAR((*f->EigCumulative)[i], (*e->EigCumulative)[i], 1e-7);
            EXPECT_NEAR((*f->EigRoots)[i], std::sqrt(lf[i]), 1e-12 * std::sqrt(top));
        }
        ASSERT_EQ(f->CovFunction->size(), e->CovFunction->size());
        for (std::size_t h = 0; h < e->CovFunction->size(); ++h)
            ASSERT_NEAR((*f->CovFunction)[h], (*e->CovFunction)[h], 1e-9 * MaxAbs(*e->CovFunction));

        // The reconstruction from the leading group that is separated from the rest.
        int group = 0;
        for (int r = 1; r < P; ++r)
            if (le[r - 1] - le[r] > 1e-3 * top) group = r;
        ASSERT_GT(group, 0);
        std::vector<unsigned char> flagsE(e->ComponentCount + 1, 0), flagsF(P + 1, 0);
        flagsE[0] = flagsF[0] = 1;
        for (int c = 1; c <= group; ++c)
            flagsE[c] = flagsF[c] = 1;
        exact.Reconstruct(flagsE, pe);
        fast.Reconstruct(flagsF, pf);
        const auto& re = *exact.Reconstruction()->Reconstructed;
        const auto& rf = *fast.Reconstruction()->Reconstructed;
        for (int t = 0; t < fc.n; ++t)
            ASSERT_NEAR(rf[t], re[t], 1e-7 * MaxAbs(re)) << "point " << t + 1;
    }
}

// The trace is the trace of the matrix built from its definition, and every pair found is an
// eigenpair of that matrix.
TEST(DecomposeFast, EigenpairsAndTraceOfTheDirectMatrix) {
    const auto x = MixedSeries(300);
    const int l = 40, p = 6;
    for (int c = 0; c <= 2; ++c) {
        SCOPED_TRACE(c);
        TMathem fast;
        RecordingProgress progress;
        fast.DecomposeFast(x, l, p, true, c, progress);
        const auto d = fast.Decomposition();
        const auto m = DirectCovariance(x, l, c, true);
        double trace = 0, scale = 0;
        for (int i = 0; i < l; ++i)
            trace += m[i * l + i];
        for (double e : m)
            scale = std::max(scale, std::fabs(e));
        EXPECT_NEAR(d->Trace, trace, 1e-10 * trace);
        for (int i = 0; i < p; ++i) {
            const auto& v = *d->EigVectors[i];
            for (int r = 0; r < l; ++r) {
                double mv = 0;
                for (int k = 0; k < l; ++k)
                    mv += m[r * l + k] * v[k];
                ASSERT_NEAR(mv, (*d->EigValues)[i] * v[r], 1e-9 * scale);
            }
            EXPECT_NEAR((*d->EigPercents)[i], 100 * (*d->EigValues)[i] / trace, 1e-9);
        }
    }
}

// Every vector has its largest element positive, and a second run gives the same numbers.
TEST(DecomposeFast, SignRuleAndRepeatability) {
    const auto x = MixedSeries(500);
    TMathem a, b;
    RecordingProgress pa, pb;
    a.DecomposeFast(x, 70, 10, false, 1, pa);
    b.DecomposeFast(x, 70, 10, false, 1, pb);
    for (int i = 0; i < 10; ++i) {
        const auto& v = *a.Decomposition()->EigVectors[i];
        const auto largest = std::max_element(
            v.begin(), v.end(), [](double p, double q) { return std::fabs(p) < std::fabs(q); });
        EXPECT_GT(*largest, 0);
        EXPECT_EQ(v, *b.Decomposition()->EigVectors[i]);
    }
    EXPECT_EQ(*a.Decomposition()->Components[3], *b.Decomposition()->Components[3]);
}

TEST(DecomposeFast, StopDuringTheIterationLeavesNoResults) {
    const auto x = MixedSeries(400);
    TMathem engine;
    RecordingProgress progress;
    engine.DecomposeFast(x, 50, 5, true, 1, progress);
    ASSERT_TRUE(engine.HasDecomposition());
    // The first polls come from the products of the iteration.
    for (int polls : {0, 3, 15}) {
        test::StopAfterPolls stop(polls);
        EXPECT_THROW(engine.DecomposeFast(x, 50, 5, true, 1, stop), EAbort);
        EXPECT_FALSE(engine.HasDecomposition());
    }
}

TEST(DecomposeFast, GaugeRisesToTheEnd) {
    const auto x = MixedSeries(400);
    TMathem engine;
    RecordingProgress progress;
    engine.DecomposeFast(x, 50, 5, true, 1, progress);
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    EXPECT_GE(progress.positions.back(), 99);
}

int FailureText(const std::function<void()>& run) {
    try {
        run();
    } catch (const EMathem& e) {
        return e.TextNumber();
    }
    return 0;
}

TEST(DecomposeFast, RefusedRequestsKeepNoResults) {
    const auto x = MixedSeries(200);
    TMathem engine;
    RecordingProgress progress;
    // P of L - 1 or more: the iteration needs room beyond the pairs it finds.
    engine.DecomposeFast(x, 20, 3, false, 1, progress);
    EXPECT_EQ(FailureText([&] { engine.DecomposeFast(x, 20, 19, false, 1, progress); }), 1400);
    EXPECT_FALSE(engine.HasDecomposition());
    EXPECT_EQ(FailureText([&] { engine.DecomposeFast(x, 20, 18, false, 1, progress); }), 0);
    // Beyond min(L, K) and beyond the longest series: argument errors, as for the exact method.
    EXPECT_THROW(engine.DecomposeFast(x, 195, 7, false, 1, progress), std::invalid_argument);
    EXPECT_THROW(engine.DecomposeFast(std::vector<double>(MaxFastSeriesLength + 1, 1.0), 20, 3,
                                      false, 1, progress),
                 std::invalid_argument);
    // A series that does not converge within the restarts allowed says so.
    const TLagStatistics st = LagStatistics(x, 60, false);
    const double trace = LagCovarianceTrace(st, 1, false);
    EXPECT_EQ(FailureText([&] {
                  LeadingEigenpairs(
                      st, 1, false, 12, trace, [](long long) {}, 0);
              }),
              1402);
}

TEST(DecomposeFast, BasisLimit) {
    EXPECT_EQ(MaxLeadingCount(20), 18);
    // A basis of more than the memory allowed is refused with the count that fits.
    const int lag = 5'000'000;
    const int most = MaxLeadingCount(lag);
    EXPECT_LE(sizeof(double) * std::size_t{lag} * LanczosBasisSize(lag, most),
              MaxLanczosBasisBytes);
    EXPECT_GT(sizeof(double) * std::size_t{lag} * LanczosBasisSize(lag, most + 1),
              MaxLanczosBasisBytes);
}

} // namespace
} // namespace marv
