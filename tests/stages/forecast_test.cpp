// The forecast: both coefficient methods, the recurrence in each standardisation, the failures,
// the pseudo-reconstruction and the quality figures.
#include "engine_test_support.h"

#include "stages/forecast_solver.h"
#include "stages/mathem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marv {
namespace {

using test::RecordingProgress;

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

TEST(Forecast, MethodsAgreeForOrthonormalVectors) {
    const auto x = Harmonic(120);
    Engine e(x, 24, 6, false, 1, {1, 1, 1, 1, 1, 0, 0});
    e.engine.MakeForecast(10, 0, {});
    const auto c1 = e.engine.Forecast()->Coefficients;
    e.engine.MakeForecast(10, 1, {});
    const auto c2 = e.engine.Forecast()->Coefficients;
    ASSERT_EQ(c1->size(), 23u);
    for (int k = 0; k < 23; ++k)
        EXPECT_NEAR((*c1)[k], (*c2)[k], 1e-8);
}

// A sum of two harmonics has rank four after centring: the forecast continues it. With
// normalisation the deviations move with every new point, so the recurrence only
// holds approximately. Normalisation without centring solves x = s * sigma for the new point,
// which has no real root once the series sits far from zero, so that case runs without offset.
TEST(Forecast, ContinuesAHarmonicSeriesInEveryStandardisation) {
    struct Case {
        bool normalize;
        int centering;
        bool mean;
    } cases[] = {{false, 1, true}, {true, 1, true}, {false, 0, false}, {true, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "norm " << c.normalize << " centring " << c.centering);
        const double offset = c.normalize && !c.centering ? 0.0 : 10.0;
        const auto full = Harmonic(150, offset);
        const std::vector<double> x(full.begin(), full.begin() + 120);
        const int p = c.centering || offset == 0 ? 4 : 5;
        std::vector<unsigned char> flags(p + 1, 1);
        flags[0] = c.mean;
        Engine e(x, 24, p, c.normalize, c.centering, flags);
        const TForecastOutcome out = e.engine.MakeForecast(30, 0, full);
        const auto& f = *e.engine.Forecast()->ForecastSeries;
        ASSERT_EQ(f.size(), 150u);
        const double tol = c.normalize ? 0.05 : 1e-3;
        for (int t = 120; t < 150; ++t)
            EXPECT_NEAR(f[t], full[t], tol);
        ASSERT_TRUE(out.HasQuality);
        EXPECT_EQ(out.Compared, 30);
        EXPECT_LT(out.Av2, tol);
        EXPECT_LE(out.Av2, out.Max);
    }
}

TEST(Forecast, NoStandardisationAppliesTheRecurrence) {
    const auto x = test::ExampleSeries("co2.dat");
    Engine e(x, 12, 3, false, 0, {0, 1, 1, 0});
    e.engine.MakeForecast(2, 0, {});
    const auto& c = *e.engine.Forecast()->Coefficients;
    const auto& f = *e.engine.Forecast()->ForecastSeries;
    const int n = static_cast<int>(x.size());
    double s = 0;
    for (int k = 0; k < 11; ++k)
        s += f[n - 11 + k] * c[k];
    EXPECT_NEAR(f[n], s, 1e-9 * std::fabs(s));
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
    EXPECT_NEAR(f[60], mean, 1e-9);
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

TEST(Forecast, PseudoReconstructionAndNoQualityWithoutContinuation) {
    const auto x = test::ExampleSeries("co2.dat");
    Engine e(x, 12, 6, true, 1, {1, 1, 1, 1, 0, 0, 0});
    const TForecastOutcome out = e.engine.MakeForecast(999, 0, x);
    EXPECT_FALSE(out.HasQuality);
    const auto& fr = *e.engine.Forecast();
    EXPECT_EQ(fr.ForecastSeries->size(), x.size() + 999);
    const auto& rec = *e.engine.Reconstruction()->Reconstructed;
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ((*fr.PseudoRecon)[i], rec[i]);
    double worst = 0;
    for (std::size_t i = 11; i < x.size(); ++i)
        worst = std::max(worst, std::fabs((*fr.PseudoRecon)[i] - rec[i]));
    EXPECT_LT(worst, 5.0);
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
