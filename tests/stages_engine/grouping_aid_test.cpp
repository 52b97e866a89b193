// The grouping aid: elementary components and w-correlations against their definitions, the
// periods of sines, and the suggested groups of series of known structure.
#include "engine_test_support.h"

#include "shell/core/abort.h"
#include "shell/core/texts.h"
#include "stages/engine/grouping_aid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace marv {
namespace {

using test::RecordingProgress;
using test::StopAfterPolls;

constexpr double Pi = std::numbers::pi;

// Draws n Gaussian samples with mean 0 and deviation sigma from a Mersenne twister seeded by seed.
// The same seed always gives the same series, and different seeds give the independent series the
// tests need.
std::vector<double> Noise(int n, double sigma, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> dist(0.0, sigma);
    std::vector<double> x(n);
    for (double& v : x)
        v = dist(gen);
    return x;
}

// The helper takes centering before normalize, while TMathem::Decompose takes normalize first, so
// the two are passed swapped. The tolerance is fixed at 1e-10. The engine is local, so the
// returned shared pointer is what keeps the decomposition alive.
std::shared_ptr<const TDecomposition> Decompose(const std::vector<double>& x, int lag,
                                                int components, int centering = 0,
                                                bool normalize = false) {
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, lag, components, normalize, centering, 1e-10, progress);
    return engine.Decomposition();
}

// The anti-diagonal average of the rank-one term of component c, straight from the definition.
std::vector<double> DirectElementary(const TDecomposition& d, int c) {
    // The term of component c is an L by K matrix: eigenvector entry j times component entry t.
    // Cell (j, t) lies on anti-diagonal j + t, which runs from 0 to N - 1 because N = L + K - 1.
    const int n = d.SeriesLength, l = d.Lag, k = d.VectorCount;
    std::vector<long double> sum(n, 0.0L);
    std::vector<int> count(n, 0);
    for (int j = 0; j < l; ++j)
        for (int t = 0; t < k; ++t) {
            // With normalisation, row j of the term is multiplied by that row's deviation. Without
            // it the factor is 1.
            const double scale = d.Normalize ? (*d.Deviations)[j] : 1.0;
            // The products are summed in long double, so the reference keeps more digits than the
            // 1e-10 it is compared to.
            sum[j + t] +=
                static_cast<long double>((*d.EigVectors[c])[j]) * scale * (*d.Components[c])[t];
            ++count[j + t];
        }
    std::vector<double> out(n);
    // Every anti-diagonal holds at least one cell, so count[i] is never zero. It equals min(i + 1,
    // L, K, N - i). For example, with N = 15 and L = 4, index 0 is covered once and index 3 four
    // times.
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<double>(sum[i] / count[i]);
    return out;
}

TEST(GroupingAid, ElementaryComponentsAreTheAveragedRankOneTerms) {
    const std::vector<double> x = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9};
    struct Case {
        int lag, centering;
        bool normalize;
    };
    // With N = 15 points, K = 16 - L, so the component count min(L, 16 - L) is min(L, K). For lag
    // 11, K = 5 and five components are kept, a case where L exceeds K.
    for (Case cs : {Case{4, 0, false}, Case{11, 1, true}, Case{6, 2, false}}) {
        SCOPED_TRACE(cs.lag);
        const auto d =
            Decompose(x, cs.lag, std::min(cs.lag, 16 - cs.lag), cs.centering, cs.normalize);
        RecordingProgress progress;
        const auto rc = ElementaryComponents(*d, progress);
        ASSERT_EQ(static_cast<int>(rc.size()), d->ComponentCount);
        for (int c = 0; c < d->ComponentCount; ++c) {
            const auto direct = DirectElementary(*d, c);
            for (int i = 0; i < d->SeriesLength; ++i)
                EXPECT_NEAR(rc[c][i], direct[i], 1e-10) << "component " << c + 1 << " at " << i;
        }
    }
}

// The weights min(i, L, K, N - i + 1) written out, the correlation by its formula.
double DirectWCorrelation(const std::vector<double>& a, const std::vector<double>& b, int lag) {
    // The weight of point i (counted from 1) is the number of trajectory cells on its
    // anti-diagonal. For N = 23 and L = 3, K = 21 and the weights run 1, 2, 3, ..., 3, 2, 1.
    const int n = static_cast<int>(a.size()), k = n - lag + 1;
    long double ab = 0, aa = 0, bb = 0;
    for (int i = 1; i <= n; ++i) {
        const int w = std::min({i, lag, k, n - i + 1});
        ab += static_cast<long double>(w) * a[i - 1] * b[i - 1];
        aa += static_cast<long double>(w) * a[i - 1] * a[i - 1];
        bb += static_cast<long double>(w) * b[i - 1] * b[i - 1];
    }
    // This is the weighted inner product over the product of weighted norms. It is used only for
    // pairs of distinct, non-zero series, where the denominator is positive.
    return static_cast<double>(ab / std::sqrt(aa * bb));
}

TEST(GroupingAid, WCorrelationsFollowTheirDefinition) {
    const int n = 23;
    std::vector<std::vector<double>> series;
    for (unsigned s = 1; s <= 4; ++s)
        series.push_back(Noise(n, 1.0, s));
    // Values only at the ends, where the weights are smallest.
    series.push_back(std::vector<double>(n, 0.0));
    // Both end points have weight 1, so this series checks the smallest weights. Its weighted
    // squared norm is 1 + 4 = 5.
    series.back().front() = 1.0;
    series.back().back() = -2.0;
    // With N = 23, lag 3 gives K = 21, lag 12 gives K = 12 and lag 20 gives K = 4.
    for (int lag : {3, 12, 20}) { // L below, about and above K
        SCOPED_TRACE(lag);
        RecordingProgress progress;
        const auto w = WCorrelationMatrix(series, lag, progress);
        const int p = static_cast<int>(series.size());
        for (int i = 0; i < p; ++i) {
            // The matrix is p by p, stored row by row at i * p + j. The diagonal and the symmetry
            // are compared exactly, not within a tolerance.
            EXPECT_EQ(w[i * p + i], 1.0);
            for (int j = 0; j < p; ++j) {
                EXPECT_EQ(w[i * p + j], w[j * p + i]);
                if (i != j) {
                    EXPECT_NEAR(w[i * p + j], DirectWCorrelation(series[i], series[j], lag), 1e-12);
                }
            }
        }
    }
    // A series of zeros correlates with nothing.
    series.push_back(std::vector<double>(n, 0.0));
    RecordingProgress progress;
    const auto w = WCorrelationMatrix(series, 5, progress);
    // The series count is now 6, so index 5 * 6 + 0 is the zero series against the first noise
    // series. The result must be 0, not the 0/0 of the formula.
    EXPECT_EQ(w[5 * 6 + 0], 0.0);
}

TEST(GroupingAid, DominantPeriodOfSines) {
    struct Case {
        int length;
        double period, phase;
    };
    // Window lengths a multiple of the period and not; a period that is not a whole number.
    for (Case cs : {Case{60, 12, 0.3}, Case{50, 12, 1.1}, Case{100, 7.3, 0.0}, Case{41, 5, 2.0},
                    Case{30, 2, 0.0}}) {
        std::vector<double> v(cs.length);
        for (int j = 0; j < cs.length; ++j)
            v[j] = std::cos(2 * Pi * j / cs.period + cs.phase);
        // The cases cover a window of 60 points, which holds five whole periods of 12, and 50
        // points, which does not. Length 30 with period 2 is the alternating series. The tolerance
        // is 1 percent of the period, for example 0.073 for 7.3.
        EXPECT_NEAR(DominantPeriod(v), cs.period, 0.01 * cs.period)
            << cs.length << " points of period " << cs.period;
    }
    // Constant and monotone vectors peak at frequency 0.
    EXPECT_EQ(DominantPeriod(std::vector<double>(20, 0.7)), 0.0);
    std::vector<double> ramp(20);
    for (int j = 0; j < 20; ++j)
        ramp[j] = 1.0 + j;
    EXPECT_EQ(DominantPeriod(ramp), 0.0);
    EXPECT_EQ(DominantPeriod(std::vector<double>(20, 0.0)), 0.0);
}

TEST(GroupingAid, PairPeriodFromTheRotationAngle) {
    // An exact pair turns by 2 pi / T at every step, whichever way round.
    std::vector<double> c(9), s(9);
    for (int j = 0; j < 9; ++j) {
        c[j] = std::cos(2 * Pi * j / 12.0);
        s[j] = std::sin(2 * Pi * j / 12.0);
    }
    EXPECT_NEAR(PairPeriod(c, s), 12.0, 1e-9);
    // Swapping the arguments reverses the direction of rotation, but the period is the same.
    EXPECT_NEAR(PairPeriod(s, c), 12.0, 1e-9);
    // The eigenvectors of a sine with a short window that is not a multiple of the period: the
    // angle is exact where the periodogram is not.
    std::vector<double> x(200);
    for (int t = 0; t < 200; ++t)
        x[t] = std::sin(2 * Pi * t / 12.0 + 0.4);
    // The noise-free sine has lag 17, which is not a multiple of 12. Its first two eigenvectors
    // form the pair, and the period is expected within 1e-6.
    const auto d = Decompose(x, 17, 4);
    EXPECT_NEAR(PairPeriod(*d->EigVectors[0], *d->EigVectors[1]), 12.0, 1e-6);
}

// Describes what the grouping aid should find for a series: whether a trend group appears, the
// periods of the harmonic pairs, and whether a period-two group appears.
struct Structure {
    const char* name;
    std::vector<double> series;
    int lag;
    bool trend;
    std::vector<double> periods; // of the harmonic pairs, in order of their first member
    bool periodTwo;
};

std::vector<Structure> Structures() {
    const int n = 240;
    std::vector<Structure> cases;
    // Adds the deterministic signal f(t) to noise with deviation 0.2 drawn from the case's own
    // seed.
    auto build = [&](auto f, unsigned seed) {
        auto x = Noise(n, 0.2, seed);
        for (int t = 0; t < n; ++t)
            x[t] += f(t);
        return x;
    };
    cases.push_back(
        {"trend and one sine",
         build([](int t) { return 10.0 + 0.05 * t + 2.0 * std::sin(2 * Pi * t / 12); }, 1),
         48,
         true,
         {12.0},
         false});
    // Lag 60 is a multiple of both periods. The periods are listed in the order of each pair's
    // first component.
    cases.push_back({"trend and two sines",
                     build(
                         [](int t) {
                             return 20.0 * std::exp(0.004 * t) + 3.0 * std::sin(2 * Pi * t / 12) +
                                    1.5 * std::cos(2 * Pi * t / 5);
                         },
                         2),
                     60,
                     true,
                     {12.0, 5.0},
                     false});
    // The alternating series of plus and minus 2 is a sine of period 2. It is expected as a
    // period-two group, with no harmonic pair.
    cases.push_back({"a sine of period 2",
                     build([](int t) { return (t % 2 ? -1.0 : 1.0) * 2.0; }, 3),
                     40,
                     false,
                     {},
                     true});
    cases.push_back({"pure noise", Noise(n, 1.0, 4), 60, false, {}, false});
    return cases;
}

TEST(GroupingAid, SuggestedGroupsOfKnownStructures) {
    for (const Structure& s : Structures()) {
        SCOPED_TRACE(s.name);
        // Every lag is at least 40, so 20 components exist in each case.
        const auto d = Decompose(s.series, s.lag, 20);
        RecordingProgress progress;
        const TGroupingAid aid = ComputeGroupingAid(*d, progress);
        bool trend = false, periodTwo = false;
        std::vector<double> periods;
        std::vector<int> seen;
        for (const TComponentGroup& g : aid.Groups) {
            seen.insert(seen.end(), g.Members.begin(), g.Members.end());
            switch (g.Kind) {
            case GroupKind::Trend:
                trend = true;
                // Members are numbered from 1, and the trend group must begin with the first
                // component.
                EXPECT_EQ(g.Members.front(), 1);
                break;
            case GroupKind::Harmonic:
                ASSERT_EQ(g.Members.size(), 2u);
                EXPECT_EQ(g.Members[1], g.Members[0] + 1);
                periods.push_back(g.Period);
                break;
            case GroupKind::PeriodTwo:
                periodTwo = true;
                EXPECT_EQ(g.Period, 2.0);
                break;
            case GroupKind::Noise:
                // A noise group, where one exists, must be the last group.
                EXPECT_EQ(&g, &aid.Groups.back());
                break;
            }
        }
        EXPECT_EQ(trend, s.trend);
        EXPECT_EQ(periodTwo, s.periodTwo);
        ASSERT_EQ(periods.size(), s.periods.size())
            << SuggestedGroupsLine(aid.Groups).toStdString();
        for (size_t i = 0; i < periods.size(); ++i)
            EXPECT_NEAR(periods[i], s.periods[i], 0.02 * s.periods[i]);
        // Every component in exactly one group, and GroupOf agrees.
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(static_cast<int>(seen.size()), 20);
        for (int c = 1; c <= 20; ++c) {
            EXPECT_EQ(seen[c - 1], c);
            // GroupOf is indexed from 0 by component and gives the component's position in Groups.
            const auto& members = aid.Groups[aid.GroupOf[c - 1]].Members;
            EXPECT_NE(std::find(members.begin(), members.end(), c), members.end());
        }
    }
}

// The fast method knows only the leading eigenvalues; its grouping of them is the exact one's.
TEST(GroupingAid, FastDecompositionGroupsItsComponentsAsTheExactOne) {
    const auto x = test::ExampleSeries("co2.dat");
    const auto exact = Decompose(x, 36, 36, 1);
    TMathem engine;
    RecordingProgress progress;
    // The fast run uses the same lag and single centring but keeps only the 8 leading components.
    engine.DecomposeFast(x, 36, 8, false, 1, progress);
    RecordingProgress p1, p2;
    const TGroupingAid all = ComputeGroupingAid(*exact, p1);
    const TGroupingAid first = ComputeGroupingAid(*engine.Decomposition(), p2);
    for (int c = 1; c <= 8; ++c) {
        const TComponentGroup& a = all.Groups[all.GroupOf[c - 1]];
        const TComponentGroup& b = first.Groups[first.GroupOf[c - 1]];
        EXPECT_EQ(a.Kind, b.Kind) << c;
        // For groups other than noise, the exact group's members of 8 or lower must equal the fast
        // group's members. Noise groups need to agree only in kind.
        if (a.Kind != GroupKind::Noise) {
            std::vector<int> within;
            for (int m : a.Members)
                if (m <= 8) within.push_back(m);
            EXPECT_EQ(within, b.Members) << c;
        }
    }
    EXPECT_EQ(first.TrendMembers(), std::vector<int>{1});
    EXPECT_EQ(first.SeasonMembers(), (std::vector<int>{2, 3, 4, 5}));
}

TEST(GroupingAid, LineNamesTheGroupsInBothLanguages) {
    const std::vector<TComponentGroup> groups = {{GroupKind::Trend, 0.0, {1}},
                                                 {GroupKind::Harmonic, 12.04, {2, 3}},
                                                 {GroupKind::PeriodTwo, 2.0, {6}},
                                                 {GroupKind::Noise, 0.0, {4, 5, 7, 8, 9, 11}}};
    // The language is global, so it is saved and restored; otherwise later tests would see
    // Russian.
    const Language previous = CurrentLanguage();
    SetLanguage(Language::English);
    // Runs of consecutive components are written as a-b, and periods are printed with one decimal,
    // so 12.04 shows as 12.0.
    EXPECT_EQ(SuggestedGroupsLine(groups),
              "Trend: 1; period 12.0: 2-3; period 2.0: 6; noise: 4-5,7-9,11");
    SetLanguage(Language::Russian);
    EXPECT_EQ(SuggestedGroupsLine(groups),
              QString::fromUtf8("Тренд: 1; период 12.0: 2-3; период 2.0: 6; шум: 4-5,7-9,11"));
    SetLanguage(previous);
    // A list holding one trend group counts as trend only; the four-group list does not.
    EXPECT_TRUE(OnlyTrend({{GroupKind::Trend, 0.0, {1, 2}}}));
    EXPECT_FALSE(OnlyTrend(groups));
}

TEST(GroupingAid, OneComponentAndStopAreRefused) {
    std::vector<double> x(50);
    for (int t = 0; t < 50; ++t)
        x[t] = std::sin(t * 0.7) + 0.01 * t;
    // A single component cannot be grouped and is refused with text 1300.
    const auto one = Decompose(x, 10, 1);
    RecordingProgress progress;
    try {
        ComputeGroupingAid(*one, progress);
        FAIL() << "one component grouped";
    } catch (const EMathem& e) {
        EXPECT_EQ(e.TextNumber(), 1300);
    }
    const auto d = Decompose(x, 10, 10);
    // The progress object asks to stop once it has been polled, and ComputeGroupingAid must abort
    // with EAbort instead of returning.
    StopAfterPolls stop(1);
    EXPECT_THROW(ComputeGroupingAid(*d, stop), EAbort);
}

} // namespace
} // namespace marv
