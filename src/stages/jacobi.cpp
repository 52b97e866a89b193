/*
 * Solves the eigenproblem of a packed symmetric matrix by cyclic Jacobi rotations and accumulates
 * them into `v`. The same kernel source is compiled twice, baseline and AVX2, and one set is
 * chosen once from the CPU. A sweep visits pivot rows p = 1..n-1. Pass brings each row q < p up to
 * date with the pass's earlier rotations just before reading it and rotates (p, q) when the
 * element reaches the level. The remaining rows below and the eigenvector columns are updated by
 * the task team while the next pass runs. JacobiSolve sweeps until the level falls below eps times
 * its start or `maxSweeps` is reached.
 */
#include "stages/jacobi.h"

#include "shell/core/abort.h"
#include "stages/mathem_error.h"
#include "stages/task_team.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marv {
namespace {

typedef double V4 __attribute__((vector_size(32)));
typedef long long I4 __attribute__((vector_size(32)));

struct KernelSet {
    void (*chainRows4)(double*, double*, double*, double*, V4&, const double*, const double*,
                       const unsigned char*, const unsigned char*, int);
    void (*rotatePair)(double*, double*, int, double, double);
    void (*rotateColumnsBlock)(double*, long long, int, const int*, const double*, const double*,
                               int, int);
};

namespace baseline {
#include "jacobi_kernels.inc"
}

#if defined(__x86_64__) && defined(__GNUC__)
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
#include "jacobi_kernels.inc"
}
#pragma GCC pop_options
#endif

const KernelSet& Kernels() {
    // A function-local static, so the CPU check runs once, with thread-safe initialisation.
    static const KernelSet* chosen = [] {
#if defined(__x86_64__) && defined(__GNUC__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) return &avx2::kKernels;
#endif
        return &baseline::kKernels;
    }();
    return *chosen;
}

constexpr int VBlock = 32;          // columns of the eigenvector matrix per task
constexpr int RowsPerTask = 16;     // rows below the pivot per task

// Rotations of one pass over p, kept until the deferred updates that use them are done.
struct PassRotations {
    std::vector<double> cs, sn;
    std::vector<unsigned char> rotated, tileRotated;
    std::vector<int> qs;
    std::vector<double> qcs, qsn;
    int p = 0;

    void Reset(int n, int pivot) {
        // The buffers only grow; entries past `pivot` may keep values from older passes, but
        // `rotated` guards every read of `cs` and `sn`. One tile flag covers four columns: n = 10
        // gives 3 tiles.
        if (static_cast<int>(cs.size()) < n) {
            cs.assign(n, 1.0);
            sn.assign(n, 0.0);
            rotated.assign(n, 0);
            tileRotated.assign(n / 4 + 1, 0);
        }
        // A pass over `pivot` rotates only columns q < `pivot`, so only those flags need clearing.
        std::fill(rotated.begin(), rotated.begin() + pivot, 0);
        std::fill(tileRotated.begin(), tileRotated.begin() + pivot / 4 + 1, 0);
        qs.clear();
        qcs.clear();
        qsn.clear();
        p = pivot;
    }
    void Record(int q, double c, double s) {
        cs[q] = c;
        sn[q] = s;
        rotated[q] = 1;
        tileRotated[q / 4] = 1;
        qs.push_back(q);
        qcs.push_back(c);
        qsn.push_back(s);
    }
};

class Solver {
public:
    Solver(TPackedSymmetric& c, TSquareRows& v) : c_(c), v_(v), n_(c.N()), k_(Kernels()) {}

    // One sweep; returns the sum of squares of the visited elements.
    double Sweep(double threshold, long long& rotations, const TStopPoll& stop) {
        double s = 0.0;
        int cur = 0;
        bool posted = false;
        // The two PassRotations alternate, because deferred tasks of the previous pass still read
        // its rotations while this pass records into the other.
        for (int p = 1; p < n_; ++p) {
            PassRotations& r = passes_[cur];
            r.Reset(n_, p);
            s += Pass(p, threshold, r);
            rotations += static_cast<long long>(r.qs.size());
            // Pass(p) reads rows up to p only, while the previous pass's deferred tasks write rows
            // from p + 1 on and the eigenvector columns, so the two can overlap safely.
            if (posted) team_.HelpAndWait(); // the previous pass's deferred work
            posted = false;
            // Stop is checked once per pass with no job pending, so the team is idle when EAbort
            // propagates.
            if (stop && stop()) throw EAbort();
            // A pass without rotations has no deferred work, so nothing is posted.
            if (r.qs.empty()) {
                cur ^= 1;
                continue;
            }
            // The next pivot row is needed at once; the rest runs beside the next pass.
            if (p + 1 < n_) {
                double* row = c_.Row(p + 1);
                row[p] = ChainRowScalar(row, row[p], r, 0, p);
            }
            const int firstRow = p + 2;
            // Example: n = 40, p = 5 gives `firstRow` 7, so rows 7..39 (33 rows) make (33 + 15) /
            // 16 = 3 row tasks.
            const int rowTasks =
                firstRow < n_ ? (n_ - firstRow + RowsPerTask - 1) / RowsPerTask : 0;
            const int colTasks = static_cast<int>((v_.Stride() + VBlock - 1) / VBlock);
            // `r` is captured by reference; it stays untouched until this job is waited for,
            // because the next pass fills the other buffer.
            team_.Post([this, &r, firstRow, rowTasks](
                           int task) { Deferred(r, firstRow, rowTasks, task); },
                       rowTasks + colTasks);
            posted = true;
            cur ^= 1;
        }
        if (posted) team_.HelpAndWait();
        return s;
    }

private:
    // Applies each rotated column's (c, s) in [j0, j1) to the pair (row[j], y), where y is the
    // row's element in the pivot column. It returns that element updated.
    double ChainRowScalar(double* row, double y, const PassRotations& r, int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            if (!r.rotated[j]) continue;
            const double x = row[j];
            row[j] = x * r.cs[j] - y * r.sn[j];
            y = x * r.sn[j] + y * r.cs[j];
        }
        return y;
    }

    // The visits (p, 0..p-1): brings each row q up to date with the pass's earlier rotations
    // just before it is needed, then rotates (p, q) if the element reaches the threshold.
    double Pass(int p, double threshold, PassRotations& r) {
        double* cp = c_.Row(p);
        double s = 0.0;
        // For a full group of four rows, the vector kernel applies the rotations of columns before
        // q0; the per-q loop below then adds those recorded inside the group before the element is
        // read.
        for (int q0 = 0; q0 < p; q0 += 4) {
            const int g = std::min(4, p - q0);
            if (!r.qs.empty()) {
                if (g == 4) {
                    V4 y = {cp[q0], cp[q0 + 1], cp[q0 + 2], cp[q0 + 3]};
                    k_.chainRows4(c_.Row(q0), c_.Row(q0 + 1), c_.Row(q0 + 2), c_.Row(q0 + 3), y,
                                  r.cs.data(), r.sn.data(), r.rotated.data(),
                                  r.tileRotated.data(), q0 / 4);
                    for (int i = 0; i < 4; ++i) cp[q0 + i] = y[i];
                } else {
                    for (int i = 0; i < g; ++i)
                        cp[q0 + i] = ChainRowScalar(c_.Row(q0 + i), cp[q0 + i], r, 0, q0);
                }
            }
            for (int i = 0; i < g; ++i) {
                const int q = q0 + i;
                double* cq = c_.Row(q);
                const double a = ChainRowScalar(cq, cp[q], r, q0, q);
                cp[q] = a;
                // The sum covers every visited element, rotated or not, and sets the next sweep's
                // level.
                s += a * a;
                if (std::fabs(a) >= threshold) Rotate(p, q, a, cp, cq, r);
            }
        }
        return s;
    }

    void Rotate(int p, int q, double a, double* cp, double* cq, PassRotations& r) {
        const double cqq = cq[q];
        const double cpp = cp[p];
        const double d = 0.5 * (cqq - cpp);
        // `w` is the sine of the double angle, and `sn` is the half-angle sine with |angle| <= 45
        // degrees. Example: a = 1, cqq = cpp = c gives d = 0 and w = -1, so sn = -0.707 and cs =
        // 0.707. Then t = -1, giving diagonals c + 1 and c - 1, the eigenvalues of [[c, 1], [1,
        // c]].
        double w = -a / std::sqrt(a * a + d * d);
        if (d < 0) w = -w;
        const double sn = w / std::sqrt(2.0 * (1.0 + std::sqrt(1.0 - w * w)));
        const double sn2 = sn * sn;
        const double cs2 = 1.0 - sn2;
        const double cs = std::sqrt(cs2);
        k_.rotatePair(cq, cp, q, cs, sn);
        const double t = 2.0 * a * sn * cs;
        // Set to exactly zero rather than computed, so no rounding residue remains.
        cp[q] = 0.0;
        cq[q] = cqq * cs2 + cpp * sn2 - t;
        cp[p] = cqq * sn2 + cpp * cs2 + t;
        r.Record(q, cs, sn);
    }

    // Deferred work of a pass: rows below p + 1, then blocks of eigenvector columns.
    void Deferred(const PassRotations& r, int firstRow, int rowTasks, int task) {
        const int p = r.p;
        if (task < rowTasks) {
            const int begin = firstRow + task * RowsPerTask;
            const int end = std::min(n_, begin + RowsPerTask);
            // Columns in the p / 4 full tiles go through the vector kernel, and the rest go
            // through the scalar loop. For p = 10, two tiles cover columns 0..7 and the scalar
            // loop covers 8 and 9.
            const int tiles = p / 4;
            int k = begin;
            for (; k + 4 <= end; k += 4) {
                double* r0 = c_.Row(k);
                double* r1 = c_.Row(k + 1);
                double* r2 = c_.Row(k + 2);
                double* r3 = c_.Row(k + 3);
                V4 y = {r0[p], r1[p], r2[p], r3[p]};
                k_.chainRows4(r0, r1, r2, r3, y, r.cs.data(), r.sn.data(), r.rotated.data(),
                              r.tileRotated.data(), tiles);
                r0[p] = ChainRowScalar(r0, y[0], r, 4 * tiles, p);
                r1[p] = ChainRowScalar(r1, y[1], r, 4 * tiles, p);
                r2[p] = ChainRowScalar(r2, y[2], r, 4 * tiles, p);
                r3[p] = ChainRowScalar(r3, y[3], r, 4 * tiles, p);
            }
            for (; k < end; ++k) {
                double* row = c_.Row(k);
                row[p] = ChainRowScalar(row, row[p], r, 0, p);
            }
            return;
        }
        // Column tasks are numbered after row tasks: task `rowTasks` + k updates eigenvector
        // columns from k * 32.
        const int col = (task - rowTasks) * VBlock;
        k_.rotateColumnsBlock(v_.Row(0), static_cast<long long>(v_.Stride()), p, r.qs.data(),
                              r.qcs.data(), r.qsn.data(), static_cast<int>(r.qs.size()), col);
    }

    TPackedSymmetric& c_;
    TSquareRows& v_;
    int n_;
    const KernelSet& k_;
    PassRotations passes_[2];
    TTaskTeam team_;
};

} // namespace

void TPackedSymmetric::Allocate(int n) {
    // `n_` is cleared first, so if the allocation throws, N() reads 0 rather than a size with no
    // storage.
    n_ = 0;
    data_.Allocate(Offset(n) + RowAlign);
    n_ = n;
}

void TPackedSymmetric::Free() {
    data_.Free();
    n_ = 0;
}

void TSquareRows::Allocate(int n) {
    n_ = 0;
    stride_ = ((static_cast<std::size_t>(n) + RowAlign - 1) / RowAlign) * RowAlign;
    data_.Allocate(stride_ * static_cast<std::size_t>(std::max(n, 1)));
    n_ = n;
}

void TSquareRows::Free() {
    data_.Free();
    n_ = 0;
    stride_ = 0;
}

TJacobiStats JacobiSolve(TPackedSymmetric& c, TSquareRows& v, double eps,
                         const TSweepHook& afterSweep, const TStopPoll& stopRequested,
                         int maxSweeps) {
    const int n = c.N();
    TJacobiStats stats;
    v.Allocate(n);
    for (int i = 0; i < n; ++i) v.Row(i)[i] = 1.0;

    double s0 = 0.0;
    for (int p = 1; p < n; ++p)
        for (int q = 0; q < p; ++q) s0 += c.Lower(p, q) * c.Lower(p, q);
    // An all-zero off-diagonal part has nothing to rotate and is rejected.
    if (s0 == 0.0) throw EMathem(MathemText::ZeroMatrix);

    // `v0` is the off-diagonal root-sum-square divided by n. Example: n = 100 and s0 = 10000 give
    // v0 = 1, the first sweep's level, and with eps = 1e-10 a threshold of 1e-10.
    double v0 = std::sqrt(s0) / n;
    const double threshold = v0 * eps;
    double level = v0;
    Solver solver(c, v);
    for (;;) {
        double s = solver.Sweep(level, stats.rotations, stopRequested);
        ++stats.sweeps;
        level = std::sqrt(s) / n;
        if (afterSweep) afterSweep(stats.sweeps);
        // Written as a negation so that a NaN level also ends the loop.
        if (!(level >= threshold) || stats.sweeps >= maxSweeps) break;
    }
    return stats;
}

} // namespace marv
