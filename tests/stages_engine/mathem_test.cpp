// Decomposition and reconstruction: the edge cases of the engine and invariants on real data.
#include "engine_test_support.h"

#include "shell/core/abort.h"
#include "shell/core/text_numbers.h"
#include "stages/engine/mathem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace marv {
namespace {

using test::DirectCovariance;
using test::ExampleSeries;
using test::RecordingProgress;

std::vector<unsigned char> AllFlags(int p, bool mean) {
    std::vector<unsigned char> f(p + 1, 1);
    f[0] = mean ? 1 : 0;
    return f;
}

struct Variant {
    int centering;
    bool normalize;
};

const Variant kVariants[] = {{0, false}, {0, true}, {1, false}, {1, true}, {2, false}, {2, true}};

// C v = lambda v for every kept pair, orthonormal eigenvectors, decreasing eigenvalues, against a
// matrix built straight from the definition (which also checks the shifted, sliding and
// expanded sums the engine builds it with).
TEST(Decompose, EigenpairsOfTheDirectMatrixOnExampleData) {
    for (const char* file : {"co2.dat", "sunspots.dat"}) {
        auto x = ExampleSeries(file);
        if (std::string(file) == "sunspots.dat") {
            x.resize(600);
        }
        const int l = 24;
        for (const Variant& v : kVariants) {
            SCOPED_TRACE(testing::Message()
                         << file << " centring " << v.centering << " norm " << v.normalize);
            TMathem engine;
            RecordingProgress progress;
            EXPECT_EQ(engine.Decompose(x, l, l, v.normalize, v.centering, 1e-9, progress),
                      v.normalize);
            auto d = engine.Decomposition();
            const auto c = DirectCovariance(x, l, v.centering, v.normalize);
            double scale = 0;
            for (double e : c)
                scale = std::max(scale, std::fabs(e));
            const auto& lambda = *d->EigValues;
            for (int i = 0; i < d->Rank; ++i) {
                const auto& vi = *d->EigVectors[i];
                if (i > 0) {
                    EXPECT_GE(lambda[i - 1], lambda[i]);
                }
                for (int r = 0; r < l; ++r) {
                    double cv = 0;
                    for (int k = 0; k < l; ++k)
                        cv += c[r * l + k] * vi[k];
                    ASSERT_NEAR(cv, lambda[i] * vi[r], 1e-7 * scale);
                }
                for (int j = 0; j <= i; ++j) {
                    const auto& vj = *d->EigVectors[j];
                    double dot = std::inner_product(vi.begin(), vi.end(), vj.begin(), 0.0);
                    ASSERT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-9);
                }
            }
            EXPECT_NEAR((*d->EigCumulative)[d->Rank - 1], 100.0, 1e-9);
        }
    }
}

// All components (with the mean where centred) give the series back, for every centring.
TEST(Reconstruct, AllComponentsReturnTheSeries) {
    const auto x = ExampleSeries("co2.dat");
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(testing::Message() << "centring " << v.centering << " norm " << v.normalize);
        TMathem engine;
        RecordingProgress progress;
        engine.Decompose(x, 24, 24, v.normalize, v.centering, 1e-9, progress);
        engine.Reconstruct(AllFlags(24, v.centering != 0), progress);
        const auto& rec = *engine.Reconstruction()->Reconstructed;
        const auto& res = *engine.Reconstruction()->Residuals;
        ASSERT_EQ(rec.size(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            ASSERT_NEAR(rec[i], x[i], 1e-8 * 400);
            ASSERT_DOUBLE_EQ(res[i], x[i] - rec[i]);
        }
    }
}

// A series far from zero decomposes as its unshifted twin does.
TEST(Decompose, LargeOffsetKeepsItsDigits) {
    std::vector<double> base(500), shifted(500);
    for (int t = 0; t < 500; ++t) {
        base[t] = std::sin(0.3 * t) + 0.5 * std::sin(0.05 * t);
        shifted[t] = 1e8 + base[t];
    }
    for (int centering : {1, 2}) {
        for (bool normalize : {false, true}) {
            SCOPED_TRACE(testing::Message() << "centring " << centering << " norm " << normalize);
            TMathem a, b;
            RecordingProgress progress;
            a.Decompose(base, 30, 10, normalize, centering, 1e-9, progress);
            b.Decompose(shifted, 30, 10, normalize, centering, 1e-9, progress);
            auto da = a.Decomposition(), db = b.Decomposition();
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR((*db->EigValues)[i], (*da->EigValues)[i], 1e-6 * (*da->EigValues)[0]);
                const auto& va = *da->EigVectors[i];
                const auto& vb = *db->EigVectors[i];
                const double dot = std::inner_product(va.begin(), va.end(), vb.begin(), 0.0);
                EXPECT_NEAR(std::fabs(dot), 1.0, 1e-6);
            }
            for (int j = 0; j < 30; ++j)
                EXPECT_NEAR((*db->Deviations)[j], (*da->Deviations)[j], 1e-6);
            EXPECT_NEAR((*db->CovFunction)[1], (*da->CovFunction)[1], 1e-6);
        }
    }
    // Without centring the covariance function is still the centred one.
    TMathem a, b;
    RecordingProgress progress;
    a.Decompose(base, 30, 10, false, 0, 1e-9, progress);
    b.Decompose(shifted, 30, 10, false, 0, 1e-9, progress);
    for (int j = 0; j < 30; ++j)
        EXPECT_NEAR((*b.Decomposition()->CovFunction)[j], (*a.Decomposition()->CovFunction)[j],
                    1e-6);
}

TEST(Decompose, LagTwoOnThreePoints) {
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(std::vector<double>{1, 3, 2}, 2, 2, false, 1, 1e-6, progress);
    auto d = engine.Decomposition();
    EXPECT_EQ(d->VectorCount, 2);
    EXPECT_EQ(d->Rank, 2);
    EXPECT_EQ(d->Rotations, 1);
    EXPECT_EQ(d->Components.size(), 2u);
    EXPECT_EQ(d->Components[0]->size(), 2u);
}

TEST(Decompose, LagBeyondVectorCountKeepsKEigenvalues) {
    // Small values, so that the rounding left in the null eigenvalue (of either sign) lies
    // below the floor of 1E-16.
    std::vector<double> x = {1, 4, 2, 8, 5, 7, 3, 9, 6, 0};
    for (double& v : x)
        v *= 1e-4;
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 6, 5, true, 1, 1e-9, progress);
    auto d = engine.Decomposition();
    EXPECT_EQ(d->VectorCount, 5);
    EXPECT_EQ(d->Rank, 5);
    EXPECT_EQ(d->EigValues->size(), 5u);
    EXPECT_EQ(d->EigVectors.size(), 5u);
    EXPECT_NEAR((*d->EigCumulative)[4], 100.0, 1e-9);
    // Five centred vectors span at most four dimensions: the fifth eigenvalue is floored.
    EXPECT_EQ((*d->EigValues)[4], 0.0);
    EXPECT_EQ((*d->EigRoots)[4], 0.0);
    EXPECT_DOUBLE_EQ((*d->EigLogs)[4], std::log(1e-16));
    EXPECT_EQ((*d->EigPercents)[4], 0.0);
}

TEST(Decompose, ZeroDeviationSwitchesNormalisationOff) {
    // With L = 3 the first column is (5, 5): no deviation.
    std::vector<double> x = {5, 5, 1, 2};
    TMathem engine;
    RecordingProgress progress;
    EXPECT_FALSE(engine.Decompose(x, 3, 2, true, 1, 1e-6, progress));
    auto d = engine.Decomposition();
    EXPECT_FALSE(d->Normalize);
    EXPECT_TRUE(d->NormalizationDropped);
    EXPECT_EQ((*d->Deviations)[0], 0.0);
    EXPECT_TRUE(std::isfinite((*d->EigValues)[0]));
}

TEST(Decompose, AllZeroOffDiagonalFails) {
    TMathem engine;
    RecordingProgress progress;
    try {
        engine.Decompose(std::vector<double>{1, 0, 1, 0, 1}, 2, 2, false, 0, 1e-6, progress);
        FAIL();
    } catch (const EMathem& e) {
        EXPECT_EQ(e.TextNumber(), 373);
    }
    EXPECT_FALSE(engine.HasDecomposition());
}

// A constant column with normalisation asked for is told at once, before a failure that
// follows: with L = 3 the series 0, 0, 4, 0 has the constant first column (0, 0) and, without
// centring, every product of two columns is zero.
TEST(Decompose, CantNormalizeIsToldBeforeTheFailure) {
    TMathem engine;
    RecordingProgress progress;
    std::vector<std::pair<int, int>> events;
    const TEngineNotice notice = [&](int text, MsgKind kind) { events.emplace_back(text, kind); };
    try {
        engine.Decompose(std::vector<double>{0, 0, 4, 0}, 3, 2, true, 0, 1e-6, progress, notice);
        FAIL();
    } catch (const EMathem& e) {
        EXPECT_EQ(e.TextNumber(), 373);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(txt::CantNormalize, int(MsgInformation)));
    // Told on a run that succeeds too, and only once.
    events.clear();
    EXPECT_FALSE(
        engine.Decompose(std::vector<double>{5, 5, 1, 2}, 3, 2, true, 1, 1e-6, progress, notice));
    EXPECT_EQ(events.size(), 1u);
}

// Values whose squares (and sums of them) leave the range of doubles fail with the overflow
// text in every variant, and leave no results, instead of NaN or identity eigenvectors.
TEST(Decompose, OverflowFails) {
    for (double scale : {1e154, 1e200, 1e307}) {
        std::vector<double> x(200);
        for (int t = 0; t < 200; ++t)
            x[t] = scale * (1.5 + std::sin(0.3 * t));
        for (const Variant& v : kVariants) {
            SCOPED_TRACE(testing::Message()
                         << scale << " centring " << v.centering << " norm " << v.normalize);
            TMathem engine;
            RecordingProgress progress;
            engine.Decompose(ExampleSeries("co2.dat"), 12, 12, true, 1, 1e-6, progress);
            engine.Reconstruct(AllFlags(12, true), progress);
            try {
                engine.Decompose(x, 20, 20, v.normalize, v.centering, 1e-6, progress);
                FAIL() << "no failure";
            } catch (const EMathem& e) {
                EXPECT_EQ(e.TextNumber(), txt::ValuesOverflow);
                EXPECT_FALSE(e.Message().isEmpty());
            }
            EXPECT_FALSE(engine.HasDecomposition());
            EXPECT_FALSE(engine.HasReconstruction());
        }
    }
}

// Below the overflow, large values give the decomposition of the same series at its own scale:
// a power of two changes no rounding, so eigenvectors are equal bit for bit and the eigenvalues
// and components carry the factor exactly, also where the solver's sums of squares would
// overflow (elements of the matrix near 1e160).
TEST(Decompose, LargeValuesScaleExactly) {
    const auto x = ExampleSeries("co2.dat");
    constexpr int E = 266; // 2^266 is about 1e80
    std::vector<double> big(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        big[i] = std::ldexp(x[i], E);
    for (int centering : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "centring " << centering);
        TMathem a, b;
        RecordingProgress progress;
        a.Decompose(x, 24, 24, false, centering, 1e-9, progress);
        b.Decompose(big, 24, 24, false, centering, 1e-9, progress);
        const auto da = a.Decomposition(), db = b.Decomposition();
        int mismatches = 0;
        for (int i = 0; i < 24; ++i) {
            mismatches += (*db->EigValues)[i] != std::ldexp((*da->EigValues)[i], 2 * E);
            for (int j = 0; j < 24; ++j)
                mismatches += (*db->EigVectors[i])[j] != (*da->EigVectors[i])[j];
            for (std::size_t t = 0; t < da->Components[i]->size(); ++t)
                mismatches += (*db->Components[i])[t] != std::ldexp((*da->Components[i])[t], E);
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(Decompose, NormalisedSingleCentredDiagonalIsOne) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 12, 12, true, 1, 1e-6, progress);
    auto d = engine.Decomposition();
    EXPECT_EQ((*d->CovFunction)[0], 1.0);
    double trace = std::accumulate(d->EigValues->begin(), d->EigValues->end(), 0.0);
    EXPECT_NEAR(trace, 12.0, 1e-9);
}

TEST(Decompose, GaugeCourse) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress single, twice;
    engine.Decompose(x, 24, 10, true, 1, 1e-6, single);
    ASSERT_FALSE(single.positions.empty());
    EXPECT_EQ(single.positions.front(), 5);
    EXPECT_EQ(single.positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(single.positions.begin(), single.positions.end()));
    EXPECT_NE(std::find(single.positions.begin(), single.positions.end(), 45),
              single.positions.end());
    EXPECT_NE(std::find(single.positions.begin(), single.positions.end(), 50),
              single.positions.end());
    engine.Decompose(x, 24, 10, true, 2, 1e-6, twice);
    EXPECT_EQ(twice.positions[23], 10); // 0 -> 10 over the L rows of the matrix
    EXPECT_EQ(twice.positions.back(), 100);
}

TEST(Decompose, StopLeavesNoResults) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 24, 24, true, 1, 1e-6, progress);
    engine.Reconstruct(AllFlags(24, true), progress);
    ASSERT_TRUE(engine.HasReconstruction());
    // Stop at the second gauge setting: the first sweep of the solver.
    InlineProgress stopping(2);
    EXPECT_THROW(engine.Decompose(x, 24, 24, true, 1, 1e-6, stopping), EAbort);
    EXPECT_FALSE(engine.HasDecomposition());
    EXPECT_FALSE(engine.HasReconstruction());
    // Stop noticed inside a sweep (polled at every pass).
    test::StopAfterPolls polls(3);
    EXPECT_THROW(engine.Decompose(x, 24, 24, true, 1, 1e-6, polls), EAbort);
    EXPECT_FALSE(engine.HasDecomposition());
}

TEST(Decompose, ResultsOutliveTheNextRun) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 24, 24, true, 1, 1e-6, progress);
    TSharedValues kept = engine.Decomposition()->EigValues;
    const double first = (*kept)[0];
    engine.Decompose(x, 12, 12, false, 0, 1e-6, progress);
    EXPECT_EQ(kept->size(), 24u);
    EXPECT_EQ((*kept)[0], first);
}

TEST(Decompose, RejectsBadArguments) {
    TMathem engine;
    RecordingProgress progress;
    std::vector<double> x = {1, 2, 3, 5};
    EXPECT_THROW(engine.Decompose(x, 1, 1, false, 1, 1e-6, progress), std::invalid_argument);
    EXPECT_THROW(engine.Decompose(x, 4, 1, false, 1, 1e-6, progress), std::invalid_argument);
    EXPECT_THROW(engine.Decompose(x, 3, 3, false, 1, 1e-6, progress), std::invalid_argument);
}

// Only the mean with single centring: each entry of coordinate k is the mean of column k, so a
// point is the average of the column means covering it; the ends are covered once.
TEST(Reconstruct, MeanOnly) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 10, 5, true, 1, 1e-6, progress);
    std::vector<unsigned char> flags(6, 0);
    flags[0] = 1;
    engine.Reconstruct(flags, progress);
    const auto& m = *engine.Decomposition()->Means;
    const auto& rec = *engine.Reconstruction()->Reconstructed;
    EXPECT_NEAR(rec[0], m[0], 1e-9);
    EXPECT_NEAR(rec.back(), m[9], 1e-9);
    EXPECT_NEAR(rec[100], std::accumulate(m.begin(), m.end(), 0.0) / 10, 1e-9);
    EXPECT_NEAR(rec[2], (m[0] + m[1] + m[2]) / 3, 1e-9);
}

TEST(Reconstruct, WithoutCentringTheMeanFlagAddsNothing) {
    const auto x = ExampleSeries("co2.dat");
    TMathem engine;
    RecordingProgress progress;
    engine.Decompose(x, 12, 3, false, 0, 1e-6, progress);
    std::vector<unsigned char> with = {1, 1, 1, 0}, without = {0, 1, 1, 0};
    engine.Reconstruct(with, progress);
    const auto a = engine.Reconstruction()->Reconstructed;
    engine.Reconstruct(without, progress);
    const auto b = engine.Reconstruction()->Reconstructed;
    for (std::size_t i = 0; i < a->size(); ++i)
        EXPECT_DOUBLE_EQ((*a)[i], (*b)[i]);
}

TEST(ComponentRanges, Table) {
    struct Case {
        std::vector<unsigned char> flags;
        const char* text;
    } cases[] = {
        {{0, 1, 1, 1, 0, 1, 0, 1, 1}, "1-3,5,7,8"},
        {{0, 1, 1, 0, 1}, "1,2,4"},
        {{0, 0, 1, 1}, "2,3"},
        {{0, 0, 1, 1, 1}, "2-4"},
        {{1, 0, 0}, ""},
        {{0, 0, 0, 0, 0, 1}, "5"},
        {{1}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComponentRanges(c.flags), QString(c.text));
}

} // namespace
} // namespace marv
