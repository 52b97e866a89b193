#pragma once
// The cyclic threshold Jacobi eigen solver of the lag-covariance matrix.
//
// The rotations are exactly those of the classical in-place formulation on a lower triangle:
// sweeps visit (p, q) for p = 2..L and q = 1..p-1, an element is rotated when its magnitude
// reaches the sweep's threshold, and the solver stops once the root of the sum of squares of
// the visited elements, divided by L, falls below eps times its starting value. Only the order
// in which independent updates are carried out differs: the column updates of a pass over p
// are applied to each row when it is next needed, several passes advance through the rows
// together, the updates of the rows below the pass loop and of the eigenvectors run on a
// second thread, and the loops are vectorised. Every matrix and eigenvector element sees the
// same operations in the same order, so the results equal those of the plain formulation bit
// for bit, whatever the number of threads and their timing.
#include "stages/engine/aligned_buffer.h"

#include <cstddef>
#include <functional>

namespace marv {

// A symmetric matrix stored as its lower triangle, one padded, aligned row per index:
// row i holds columns 0..i (0-based).
class TPackedSymmetric {
public:
    TPackedSymmetric() = default;
    explicit TPackedSymmetric(int n) { Allocate(n); }
    void Allocate(int n);
    void Free();
    int N() const { return n_; }
    bool IsEmpty() const { return n_ == 0; }
    // Element (i, j) for j <= i.
    double& Lower(int i, int j) { return Row(i)[j]; }
    double Lower(int i, int j) const { return Row(i)[j]; }
    // Element (i, j) of the symmetric matrix, either order.
    double At(int i, int j) const { return i >= j ? Row(i)[j] : Row(j)[i]; }
    double* Row(int i) { return data_.data() + Offset(i); }
    const double* Row(int i) const { return data_.data() + Offset(i); }

    // Rows are padded to a multiple of this many doubles.
    static constexpr int RowAlign = 4;
    static std::size_t Offset(int i) {
        // Row r has RoundUp(r + 1) places; the sum over r < i in closed form per block of four.
        std::size_t b = static_cast<std::size_t>(i) / RowAlign;
        std::size_t rem = static_cast<std::size_t>(i) % RowAlign;
        return RowAlign * RowAlign * b * (b + 1) / 2 + rem * RowAlign * (b + 1);
    }

private:
    int n_ = 0;
    TAlignedBuffer data_;
};

// Row-major square matrix with padded rows (row i is eigenvector i once the solver is done).
class TSquareRows {
public:
    void Allocate(int n);
    void Free();
    int N() const { return n_; }
    std::size_t Stride() const { return stride_; }
    double* Row(int i) { return data_.data() + stride_ * static_cast<std::size_t>(i); }
    const double* Row(int i) const { return data_.data() + stride_ * static_cast<std::size_t>(i); }

    static constexpr int RowAlign = 32;

private:
    int n_ = 0;
    std::size_t stride_ = 0;
    TAlignedBuffer data_;
};

struct TJacobiStats {
    int sweeps = 0;
    long long rotations = 0;
};

// Called after every sweep from the calling thread; may throw (Stop) to cancel the solve.
using TSweepHook = std::function<void(int sweep)>;
// Polled by the calling thread at every pass; true cancels the solve with EAbort.
using TStopPoll = std::function<bool()>;

// Diagonalises c in place (the eigenvalues are left on its diagonal, unordered) and sets v to
// the accumulated rotations (row i belongs to diagonal element i). Throws EMathem with text 373
// when every off-diagonal element is zero, and with text 1002 (overflow) when an element is not
// finite. A matrix whose sum of squares is beyond the range of doubles is solved scaled by a
// power of two, which changes no rotation; an eigenvalue that is then beyond the range is
// infinite on the diagonal. Stops after maxSweeps sweeps at the latest.
TJacobiStats JacobiSolve(TPackedSymmetric& c, TSquareRows& v, double eps,
                         const TSweepHook& afterSweep, const TStopPoll& stopRequested = {},
                         int maxSweeps = 100);

// The inner loops the solver runs: the best the processor offers (AVX2 where present), or the
// baseline ones on any processor. Both give the same numbers; the choice is there so that the
// baseline loops can be tested on a machine that has AVX2. Applies to solves started later.
enum class TJacobiKernels { Best, Baseline };
void SetJacobiKernels(TJacobiKernels kernels);
// True when the solves use the AVX2 loops.
bool JacobiUsesAvx2();

} // namespace marv
