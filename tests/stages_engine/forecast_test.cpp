// The forecast against the literal formulas of the recurrence, worked out here on a small case
// in long double from the eigenvectors and the reconstruction the engine starts from: the
// coefficients of both methods, every new point in each standardisation, the
// pseudo-reconstruction and the quality figures; then the failures and the warning.
#include "engine_test_support.h"

#include "shell/core/text_numbers.h"
#include "stages/engine/forecast_solver.h"
#include "stages/engine/mathem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace marv {
namespace {

using test::RecordingProgress;
using Real = long double;

std::vector<double> Harmonic(int n, double offset = 10.0) {
    std::vector<double> x(n);
    for (int t = 0; t < n; ++t)
        x[t] = offset + std::sin(2 * M_PI * t / 12.0) + 0.5 * std::cos(2 * M_PI * t / 7.0);
    return x;
}

struct Engine {
    TMathem engine;
    RecordingProgress progress;
    Engine(const std::vector<double>& x, int lag, int p, bool normalize, int centering,
           std::vector<unsigned char> flags) {
        engine.Decompose(x, lag, p, normalize, centering, 1e-12, progress);
        engine.Reconstruct(flags, progress);
    }
};

// The coefficients c (L - 1) from the chosen eigenvectors: method 0 solves G v = y with
// G = A A^T by elimination with partial pivoting, then c = A^T v; method 1 is the closed formula
// c = A y / (1 - |y|^2). Nothing when G is singular or |y|^2 = 1.
std::optional<std::vector<Real>>
LiteralCoefficients(const TDecomposition& d, const std::vector<unsigned char>& flags, int method) {
    const int l = d.Lag;
    std::vector<std::vector<Real>> a; // a[i][k]: coordinate k of chosen eigenvector i
    std::vector<Real> y;
    for (int p = 1; p < static_cast<int>(flags.size()); ++p)
        if (flags[p]) {
            const auto& v = *d.EigVectors[p - 1];
            a.emplace_back(v.begin(), v.end() - 1);
            y.push_back(v[l - 1]);
        }
    const int r = static_cast<int>(y.size());
    std::vector<Real> c(l - 1, 0);
    if (method == 1) {
        Real nu = 0;
        for (Real yi : y)
            nu += yi * yi;
        if (nu == 1) return std::nullopt;
        for (int k = 0; k < l - 1; ++k) {
            for (int i = 0; i < r; ++i)
                c[k] += y[i] * a[i][k];
            c[k] /= 1 - nu;
        }
        return c;
    }
    if (r == 0) return std::nullopt;
    std::vector<std::vector<Real>> g(r, std::vector<Real>(r + 1, 0)); // [G | y]
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < r; ++j)
            for (int k = 0; k < l - 1; ++k)
                g[i][j] += a[i][k] * a[j][k];
        g[i][r] = y[i];
    }
    for (int col = 0; col < r; ++col) {
        int pivot = col;
        for (int i = col + 1; i < r; ++i)
            if (std::fabs(g[i][col]) > std::fabs(g[pivot][col])) pivot = i;
        if (g[pivot][col] == 0) return std::nullopt;
        std::swap(g[col], g[pivot]);
        for (int i = 0; i < r; ++i) {
            if (i == col) continue;
            const Real f = g[i][col] / g[col][col];
            for (int j = col; j <= r; ++j)
                g[i][j] -= f * g[col][j];
        }
    }
    for (int k = 0; k < l - 1; ++k)
        for (int i = 0; i < r; ++i)
            c[k] += g[i][r] / g[i][i] * a[i][k];
    return c;
}

// The continuation R[N+1..N+F] by the recurrence as written: the running column sums and
// squares over the lagged vectors, the standardised value s of the new point, and the point
// whose standardised value, with the statistics of coordinate L over all vectors including the
// new one, equals s. Nothing when a point has no solution.
std::optional<std::vector<Real>> LiteralForecast(const TDecomposition& d,
                                                 const std::vector<double>& recon,
                                                 const std::vector<Real>& c, int f) {
    const int n0 = d.SeriesLength, l = d.Lag, k0 = d.VectorCount;
    std::vector<Real> r(recon.begin(), recon.end()); // R[1..] is r[0..]
    r.resize(n0 + f, 0);
    std::vector<Real> s(l + 1, 0), q(l + 1, 0); // 1-based columns
    for (int j = 1; j <= l; ++j)
        for (int t = 1; t <= k0; ++t) {
            s[j] += r[t + j - 2];
            q[j] += r[t + j - 2] * r[t + j - 2];
        }
    for (int i = 1; i <= f; ++i) {
        const Real n = k0 + i;
        Real z = 0;
        for (int k = 1; k <= l - 1; ++k) {
            const Real x = r[k0 + i - 1 + k - 1];
            s[k] += x;
            q[k] += x * x;
            const Real mu = d.CenterOnce ? s[k] / n : 0;
            const Real sigma = d.Normalize ? std::sqrt(q[k] / n - (s[k] / n) * (s[k] / n)) : 1;
            z += (x - mu) / sigma * c[k - 1];
        }
        const Real u = 1 / n;
        Real sl = 0, ql = 0; // the known values of coordinate L: R[L..N+i-1]
        for (int t = l; t <= n0 + i - 1; ++t) {
            sl += r[t - 1];
            ql += r[t - 1] * r[t - 1];
        }
        Real x = 0;
        if (d.CenterTwice) return std::nullopt;
        if (d.Normalize) {
            const Real z2 = z * z;
            Real a, b, cc;
            if (d.CenterOnce) {
                a = (1 - u) * (1 - u) - z2 * u * (1 - u);
                b = -2 * u * sl * (1 - u) + 2 * z2 * u * u * sl;
                cc = u * u * sl * sl - z2 * u * ql + z2 * u * u * sl * sl;
            } else {
                a = 1 - z2 * u * (1 - u);
                b = 2 * z2 * u * u * sl;
                cc = -z2 * u * ql + z2 * u * u * sl * sl;
            }
            const Real disc = b * b - 4 * a * cc;
            if (disc < 0 || a == 0) return std::nullopt;
            const Real x1 = (-b - std::sqrt(disc)) / (2 * a);
            const Real x2 = (-b + std::sqrt(disc)) / (2 * a);
            const bool first = d.CenterOnce ? z * (x1 - u * (sl + x1)) > 0 : z * x1 > 0;
            x = first ? x1 : x2;
        } else if (d.CenterOnce) {
            x = (u * sl + z) / (1 - u);
        } else {
            x = z;
        }
        r[n0 + i - 1] = x;
    }
    return r;
}

// Each point i >= L recomputed from its L - 1 predecessors, going downwards, with the fixed
// statistics of the decomposition.
std::vector<Real> LiteralPseudo(const TDecomposition& d, const std::vector<double>& recon,
                                const std::vector<Real>& c) {
    const int n = d.SeriesLength, l = d.Lag;
    const auto& means = *d.Means;
    const auto& devs = *d.Deviations;
    auto mu = [&](int k) -> Real { return d.CenterOnce ? means[k - 1] : 0; };
    auto sigma = [&](int k) -> Real { return d.Normalize ? devs[k - 1] : 1; };
    std::vector<Real> p(recon.begin(), recon.end());
    for (int i = n; i >= l; --i) {
        Real s = 0;
        for (int k = 1; k <= l - 1; ++k)
            s += (p[i - l + k - 1] - mu(k)) * c[k - 1] / sigma(k);
        p[i - 1] = s * sigma(l) + mu(l);
    }
    return p;
}

// A short series near zero (so that normalisation without centring has real roots) and its
// continuation two points beyond, fewer than the five forecast.
const std::vector<double> kSmall = {0.3, 1.1,  0.9,  -0.2, -1.0, -0.7, 0.4, 1.2,
                                    0.8, -0.3, -1.1, -0.6, 0.5,  1.0,  0.7, -0.4};
const std::vector<double> kSmallContinuation = [] {
    std::vector<double> v = kSmall;
    v.push_back(-0.9);
    v.push_back(-0.8);
    return v;
}();

TEST(Forecast, MatchesTheLiteralRecurrenceOnASmallCase) {
    constexpr int L = 4, P = 4, F = 5;
    const std::vector<unsigned char> flags = {1, 1, 1, 0, 0};
    struct Case {
        bool normalize;
        int centering;
    } cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
    for (const Case& v : cases) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "norm " << v.normalize << " centring " << v.centering
                                            << " method " << method);
            Engine e(kSmall, L, P, v.normalize, v.centering, flags);
            const TForecastOutcome out = e.engine.MakeForecast(F, method, kSmallContinuation);
            const TDecomposition& d = *e.engine.Decomposition();
            const std::vector<double>& recon = *e.engine.Reconstruction()->Reconstructed;
            const TForecastResult& got = *e.engine.Forecast();

            const auto c = LiteralCoefficients(d, flags, method);
            ASSERT_TRUE(c.has_value());
            ASSERT_EQ(got.Coefficients->size(), std::size_t(L - 1));
            for (int k = 0; k < L - 1; ++k)
                EXPECT_NEAR((*got.Coefficients)[k], static_cast<double>((*c)[k]), 1e-12);

            const auto r = LiteralForecast(d, recon, *c, F);
            ASSERT_TRUE(r.has_value());
            ASSERT_EQ(got.ForecastSeries->size(), kSmall.size() + F);
            for (std::size_t i = 0; i < r->size(); ++i)
                EXPECT_NEAR((*got.ForecastSeries)[i], static_cast<double>((*r)[i]), 1e-11) << i;

            const auto pseudo = LiteralPseudo(d, recon, *c);
            for (std::size_t i = 0; i < pseudo.size(); ++i)
                EXPECT_NEAR((*got.PseudoRecon)[i], static_cast<double>(pseudo[i]), 1e-12) << i;
            for (int i = 0; i < L - 1; ++i)
                EXPECT_EQ((*got.PseudoRecon)[i], recon[i]) << "the first L - 1 points stay";

            // The continuation reaches two points beyond the series: min(d, F) = 2 compared.
            const std::size_t n = kSmall.size();
            const Real e1 = std::fabs((*r)[n] - kSmallContinuation[n]);
            const Real e2 = std::fabs((*r)[n + 1] - kSmallContinuation[n + 1]);
            ASSERT_TRUE(out.HasQuality);
            EXPECT_EQ(out.Compared, 2);
            EXPECT_NEAR(out.Av2, static_cast<double>(std::sqrt((e1 * e1 + e2 * e2) / 2)), 1e-11);
            EXPECT_NEAR(out.Max, static_cast<double>(std::max(e1, e2)), 1e-11);
        }
    }
}

// No centring and no normalisation: each new point is s itself, the recurrence applied to
// the last L - 1 points.
TEST(Forecast, WithoutStandardisationEachPointIsTheRecurrence) {
    Engine e(kSmall, 4, 4, false, 0, {0, 1, 1, 0, 0});
    e.engine.MakeForecast(3, 0, {});
    const auto& c = *e.engine.Forecast()->Coefficients;
    const auto& f = *e.engine.Forecast()->ForecastSeries;
    const int n = static_cast<int>(kSmall.size());
    for (int i = n; i < n + 3; ++i)
        EXPECT_NEAR(f[i], f[i - 3] * c[0] + f[i - 2] * c[1] + f[i - 1] * c[2], 1e-13);
}

// With unstandardised recurrences a sum of two harmonics is continued as it goes on.
TEST(Forecast, ContinuesAHarmonicSeries) {
    for (int centering : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "centring " << centering);
        const auto full = Harmonic(150);
        const std::vector<double> x(full.begin(), full.begin() + 120);
        const int p = centering ? 4 : 5;
        std::vector<unsigned char> flags(p + 1, 1);
        flags[0] = centering == 1;
        Engine e(x, 24, p, false, centering, flags);
        const TForecastOutcome out = e.engine.MakeForecast(30, 0, full);
        const auto& f = *e.engine.Forecast()->ForecastSeries;
        for (int t = 120; t < 150; ++t)
            EXPECT_NEAR(f[t], full[t], 1e-6);
        EXPECT_EQ(out.Compared, 30);
    }
}

TEST(Forecast, NoQualityWithoutAContinuationBeyondTheSeries) {
    Engine e(kSmall, 4, 4, true, 1, {1, 1, 1, 0, 0});
    EXPECT_FALSE(e.engine.MakeForecast(2, 0, kSmall).HasQuality);
    EXPECT_FALSE(e.engine.MakeForecast(2, 0, {}).HasQuality);
}

TEST(Forecast, OnlyTheMean) {
    const auto x = Harmonic(60);
    Engine e(x, 12, 4, false, 1, {1, 0, 0, 0, 0});
    try {
        e.engine.MakeForecast(3, 0, {});
        FAIL();
    } catch (const EMathem& err) {
        EXPECT_EQ(err.TextNumber(), 374);
    }
    EXPECT_FALSE(e.engine.HasForecast());
    // Method 2: zero coefficients, so each new point is the mean of the known last coordinates.
    e.engine.MakeForecast(1, 1, {});
    const auto& f = *e.engine.Forecast()->ForecastSeries;
    double mean = 0;
    for (int t = 11; t < 60; ++t)
        mean += f[t];
    mean /= 49;
    EXPECT_NEAR(f[60], mean, 1e-12);
}

TEST(Forecast, DoubleCentringHasNoForecast) {
    const auto x = Harmonic(60);
    Engine e(x, 12, 4, false, 2, {1, 1, 1, 0, 0});
    try {
        e.engine.MakeForecast(3, 0, {});
        FAIL();
    } catch (const EMathem& err) {
        EXPECT_EQ(err.TextNumber(), 375);
    }
    EXPECT_FALSE(e.engine.HasForecast());
}

// All eigenvectors of a full basis: |y|^2 is 1 up to rounding, so method 2 warns; with double
// centring the forecast then fails, and the warning has come first.
TEST(Forecast, WarningComesBeforeTheFailureThatFollows) {
    const auto x = test::ExampleSeries("co2.dat");
    std::vector<std::pair<int, int>> events; // (text, kind)
    bool found = false;
    for (int lag = 5; lag <= 24 && !found; ++lag) {
        Engine e(x, lag, lag, false, 2, std::vector<unsigned char>(lag + 1, 1));
        events.clear();
        try {
            e.engine.MakeForecast(1, 1, {},
                                  [&](int text, MsgKind kind) { events.emplace_back(text, kind); });
        } catch (const EMathem& err) {
            if (err.TextNumber() == 374) continue; // |y|^2 came out exactly 1
            EXPECT_EQ(err.TextNumber(), 375);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(txt::ForecastWillBeBad, int(MsgWarning)));
}

TEST(Forecast, TooManyPointsAreRefusedFirst) {
    std::vector<double> x(8000);
    for (int t = 0; t < 8000; ++t)
        x[t] = std::sin(0.1 * t);
    Engine e(x, 3, 3, false, 1, {1, 1, 0, 0});
    EXPECT_EQ(MaxForecastCount(8000), 191);
    e.engine.MakeForecast(191, 0, {});
    try {
        e.engine.MakeForecast(192, 0, {});
        FAIL();
    } catch (const EMathem& err) {
        EXPECT_EQ(err.TextNumber(), txt::ForecastTooLong);
        EXPECT_TRUE(err.Message().contains(QStringLiteral(" 191 "))) << err.what();
        EXPECT_FALSE(err.Message().contains(QStringLiteral("%d")));
    }
    EXPECT_FALSE(e.engine.HasForecast());
}

// Small exact cases of both solvers: A holds the rows (1, 0, 1) and (0, 1, 1) of two chosen
// vectors, y = (1/2, 1/4).
TEST(ForecastSolver, ExactCoefficients) {
    const std::vector<std::vector<double>> design = {{1, 0}, {0, 1}, {1, 1}};
    const std::vector<double> y = {0.5, 0.25};
    TForecast1 solver;
    // G = [[2, 1], [1, 2]], G^-1 = [[2, -1], [-1, 2]] / 3, v = (3/4, 0) / 3 = (1/4, 0),
    // c = v1 * (1, 0, 1) + v2 * (0, 1, 1).
    const auto byInverse = solver.SolveByInverse(y, design);
    ASSERT_TRUE(byInverse.has_value());
    const std::vector<double> expectInverse = {0.25, 0.0, 0.25};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR((*byInverse)[k], expectInverse[k], 1e-15);
    // |y|^2 = 5/16; c = A y / (11/16) = (1/2, 1/4, 3/4) * 16/11.
    bool poor = true;
    const auto direct = solver.SolveDirect(y, design, poor);
    ASSERT_TRUE(direct.has_value());
    EXPECT_FALSE(poor);
    const std::vector<double> expectDirect = {8.0 / 11, 4.0 / 11, 12.0 / 11};
    for (int k = 0; k < 3; ++k)
        EXPECT_DOUBLE_EQ((*direct)[k], expectDirect[k]);
}

TEST(ForecastSolver, Failures) {
    TForecast1 solver;
    // r = 0.
    EXPECT_FALSE(solver.SolveByInverse({}, {{}, {}}).has_value());
    // Singular normal matrix: two equal rows.
    EXPECT_FALSE(solver.SolveByInverse({0.5, 0.5}, {{1, 1}, {2, 2}}).has_value());
    bool bad = false;
    // |y|^2 exactly 1.
    EXPECT_FALSE(solver.SolveDirect({0.6, 0.8}, {{1, 0}, {0, 1}}, bad).has_value());
    // Within 1E-6 of 1: a warning, and coefficients all the same.
    auto c = solver.SolveDirect({std::sqrt(1 - 1e-7)}, {{1.0}}, bad);
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(bad);
    EXPECT_GT((*c)[0], 1e6);
}

} // namespace
} // namespace marv
