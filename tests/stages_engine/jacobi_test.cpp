// The solver against the plain in-place formulation it reorganises: same rotations, so the
// same numbers bit for bit, for sizes that exercise the four-row tiles and their remainders.
#include "shell/core/abort.h"
#include "stages/engine/jacobi.h"
#include "stages/engine/mathem_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace marv {

// The test names show the kernels by name (found by argument-dependent lookup).
void PrintTo(TJacobiKernels kernels, std::ostream* os) {
    *os << (kernels == TJacobiKernels::Best ? "best" : "baseline");
}

namespace {

// Lower triangle with symmetric access, rotated element by element as written.
struct PlainJacobi {
    int n;
    std::vector<std::vector<double>> c; // row i holds i + 1 values
    std::vector<std::vector<double>> v; // full rows
    int sweeps = 0;

    double& C(int i, int j) { return i >= j ? c[i][j] : c[j][i]; }

    void Solve(double eps) {
        v.assign(n, std::vector<double>(n, 0.0));
        for (int i = 0; i < n; ++i)
            v[i][i] = 1.0;
        double s0 = 0;
        for (int p = 1; p < n; ++p)
            for (int q = 0; q < p; ++q)
                s0 += C(p, q) * C(p, q);
        double level = std::sqrt(s0) / n;
        const double threshold = level * eps;
        for (;;) {
            double s = 0;
            for (int p = 1; p < n; ++p)
                for (int q = 0; q < p; ++q) {
                    const double a = C(p, q);
                    s += a * a;
                    if (std::fabs(a) >= level) Rotate(p, q, a);
                }
            ++sweeps;
            level = std::sqrt(s) / n;
            if (level < threshold) break;
        }
    }

    void Rotate(int p, int q, double a) {
        const double d = 0.5 * (C(q, q) - C(p, p));
        double w = -a / std::sqrt(a * a + d * d);
        if (d < 0) w = -w;
        const double sn = w / std::sqrt(2.0 * (1.0 + std::sqrt(1.0 - w * w)));
        const double sn2 = sn * sn, cs2 = 1.0 - sn2, cs = std::sqrt(cs2);
        for (int k = 0; k < n; ++k) {
            if (k != p && k != q) {
                const double cq = C(q, k), cp = C(p, k);
                C(q, k) = cq * cs - cp * sn;
                C(p, k) = cq * sn + cp * cs;
            }
            const double vq = v[q][k], vp = v[p][k];
            v[q][k] = vq * cs - vp * sn;
            v[p][k] = vq * sn + vp * cs;
        }
        const double t = 2.0 * a * sn * cs;
        const double cqq = C(q, q), cpp = C(p, p);
        C(p, q) = 0.0;
        C(q, q) = cqq * cs2 + cpp * sn2 - t;
        C(p, p) = cqq * sn2 + cpp * cs2 + t;
    }
};

std::vector<std::vector<double>> RandomSymmetric(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> dist;
    std::vector<std::vector<double>> c(n);
    for (int i = 0; i < n; ++i) {
        c[i].resize(i + 1);
        for (int j = 0; j <= i; ++j)
            c[i][j] = dist(gen) + (i == j ? 0.1 * i : 0.0);
    }
    return c;
}

// Lag covariance of a trend, two harmonics and noise: a few nearly empty sweeps, then long ones
// that rotate a fifth of the elements, as in real decompositions.
std::vector<std::vector<double>> LagCovarianceOf(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, 0.5);
    const int k = 3 * n;
    std::vector<double> x(n + k - 1);
    for (std::size_t t = 0; t < x.size(); ++t)
        x[t] = 0.002 * t + 3.0 * std::sin(2 * M_PI * t / 12.0) +
               1.5 * std::sin(2 * M_PI * t / 57.3 + 0.4) + noise(gen);
    std::vector<std::vector<double>> c(n);
    for (int i = 0; i < n; ++i) {
        c[i].resize(i + 1);
        for (int j = 0; j <= i; ++j) {
            double sum = 0.0;
            for (int t = 0; t < k; ++t)
                sum += x[t + i] * x[t + j];
            c[i][j] = sum / k;
        }
    }
    return c;
}

// Solves both ways and counts the elements of the matrix and of the vectors that differ.
void ExpectSameAsPlain(const std::vector<std::vector<double>>& lower, double eps) {
    const int n = static_cast<int>(lower.size());
    PlainJacobi plain{n, lower, {}};
    plain.Solve(eps);

    TPackedSymmetric c(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            c.Lower(i, j) = lower[i][j];
    TSquareRows v;
    TJacobiStats stats = JacobiSolve(c, v, eps, {});
    EXPECT_EQ(stats.sweeps, plain.sweeps);
    int mismatches = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            mismatches += c.Lower(i, j) != plain.c[i][j];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            mismatches += v.Row(i)[j] != plain.v[i][j];
    EXPECT_EQ(mismatches, 0);
}

// Every case runs with the best inner loops of this processor and with the baseline ones.
class JacobiKernels : public testing::TestWithParam<TJacobiKernels> {
protected:
    void SetUp() override { SetJacobiKernels(GetParam()); }
    void TearDown() override { SetJacobiKernels(TJacobiKernels::Best); }
};

TEST_P(JacobiKernels, SameNumbersAsThePlainFormulation) {
    if (GetParam() == TJacobiKernels::Baseline) {
        EXPECT_FALSE(JacobiUsesAvx2());
    }
    for (int n : {2, 3, 4, 5, 7, 8, 9, 17, 33, 64, 70, 131}) {
        for (double eps : {1e-6, 1e-9}) {
            SCOPED_TRACE(testing::Message() << "n = " << n << ", eps = " << eps);
            ExpectSameAsPlain(RandomSymmetric(n, 1000 + n), eps);
        }
    }
}

// Orders large enough for rows to be replayed ahead of the pass loop by the second thread and
// through the interleaved eight-row copy, on both kinds of sweeps.
TEST_P(JacobiKernels, SameNumbersAsThePlainFormulationOnLargerLagCovariances) {
    for (int n : {203, 320}) {
        SCOPED_TRACE(testing::Message() << "n = " << n);
        ExpectSameAsPlain(LagCovarianceOf(n, 77 + n), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(BestAndBaseline, JacobiKernels,
                         testing::Values(TJacobiKernels::Best, TJacobiKernels::Baseline),
                         [](const testing::TestParamInfo<TJacobiKernels>& info) {
                             return info.param == TJacobiKernels::Best ? "Best" : "Baseline";
                         });

// A matrix whose sum of squares overflows is solved as the same matrix at a smaller scale:
// the same rotations, so the elements carry the scale exactly.
TEST(JacobiSolver, HugeMatrixGivesTheScaledNumbers) {
    const int n = 40;
    constexpr int E = 1000;
    const auto lower = RandomSymmetric(n, 5);
    PlainJacobi plain{n, lower, {}};
    plain.Solve(1e-9);
    TPackedSymmetric c(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            c.Lower(i, j) = std::ldexp(lower[i][j], E);
    TSquareRows v;
    const TJacobiStats stats = JacobiSolve(c, v, 1e-9, {});
    EXPECT_EQ(stats.sweeps, plain.sweeps);
    int mismatches = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= i; ++j)
            mismatches += c.Lower(i, j) != std::ldexp(plain.c[i][j], E);
        for (int j = 0; j < n; ++j)
            mismatches += v.Row(i)[j] != plain.v[i][j];
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(JacobiSolver, SingleRotationDiagonalisesOrderTwo) {
    TPackedSymmetric c(2);
    c.Lower(0, 0) = 2.0;
    c.Lower(1, 0) = 1.0;
    c.Lower(1, 1) = 2.0;
    TSquareRows v;
    TJacobiStats stats = JacobiSolve(c, v, 1e-6, {});
    EXPECT_EQ(stats.rotations, 1);
    EXPECT_EQ(c.Lower(1, 0), 0.0);
    EXPECT_NEAR(std::max(c.Lower(0, 0), c.Lower(1, 1)), 3.0, 1e-15);
    EXPECT_NEAR(std::min(c.Lower(0, 0), c.Lower(1, 1)), 1.0, 1e-15);
}

TEST(JacobiSolver, ZeroOffDiagonalFailsWithText373) {
    TPackedSymmetric c(3);
    c.Lower(0, 0) = 1.0;
    c.Lower(1, 1) = 2.0;
    c.Lower(2, 2) = 3.0;
    TSquareRows v;
    try {
        JacobiSolve(c, v, 1e-6, {});
        FAIL() << "expected EMathem";
    } catch (const EMathem& e) {
        EXPECT_EQ(e.TextNumber(), 373);
        EXPECT_FALSE(e.Message().isEmpty());
    }
}

TEST(JacobiSolver, StopIsHeardWithinASweep) {
    const int n = 200;
    auto lower = RandomSymmetric(n, 7);
    TPackedSymmetric c(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j)
            c.Lower(i, j) = lower[i][j];
    TSquareRows v;
    int sweeps = 0, polls = 0;
    EXPECT_THROW(JacobiSolve(
                     c, v, 1e-9, [&](int) { ++sweeps; }, [&] { return ++polls > 50; }),
                 EAbort);
    EXPECT_EQ(sweeps, 0);
}

TEST(JacobiSolver, NonFiniteInputFailsInsteadOfHanging) {
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        for (int place : {0, 1}) { // off the diagonal, on it
            SCOPED_TRACE(testing::Message() << bad << " at " << place);
            TPackedSymmetric c(3);
            c.Lower(2, 1) = 1.0;
            (place == 0 ? c.Lower(1, 0) : c.Lower(2, 2)) = bad;
            TSquareRows v;
            try {
                JacobiSolve(c, v, 1e-6, {});
                FAIL() << "expected EMathem";
            } catch (const EMathem& e) {
                EXPECT_EQ(e.TextNumber(), 1002);
            }
        }
    }
}

} // namespace
} // namespace marv
