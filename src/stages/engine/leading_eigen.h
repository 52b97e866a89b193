#pragma once
// The leading eigenpairs of the lag-covariance matrix without forming it.
//
// A restarted Lanczos iteration works on the product of the matrix with a vector, which is two
// FFT correlations with the series (the lagged vectors times the vector, then their transpose
// times the result) plus the rank-one terms of the centring and the diagonal scaling of the
// normalisation: O(N log N) per product and O(N + L P) memory, so a series of millions of
// points can be decomposed. The matrix is the one LagCovariance builds, entry for entry.
#include "stages/engine/lag_covariance.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace marv {

// The most memory the Lanczos vectors of the iteration may take.
inline constexpr std::size_t MaxLanczosBasisBytes = std::size_t{1} << 30;

// The Lanczos vectors kept for count leading pairs of an order-L matrix.
int LanczosBasisSize(int lag, int count);

// The largest count the iteration can find for lag L: below L - 1, and with a basis within
// MaxLanczosBasisBytes.
int MaxLeadingCount(int lag);

// The restarts the iteration may take before it gives up.
inline constexpr int MaxLanczosRestarts = 1000;

// The trace of the lag-covariance matrix, computed from the column statistics (exactly the sum
// of its diagonal, and so of all its eigenvalues).
double LagCovarianceTrace(const TLagStatistics& st, int centering, bool normalize);

struct TLeadingEigen {
    std::vector<double> Values;               // count, decreasing
    std::vector<std::vector<double>> Vectors; // count vectors of L values, unit length
    int Restarts = 0;
    long long Products = 0; // matrix-vector products
};

// The count leading eigenpairs (1 <= count <= MaxLeadingCount(L)); trace is
// LagCovarianceTrace, positive. Each vector is signed so that its element of largest magnitude
// (the first such from lag 1 on) is positive, so that the same series gives the same signs on
// every run. progress() is called after every product (the polls of Stop and the gauge), and
// may throw to end the iteration. Fails with EMathem texts 1401 when count is beyond the
// limit (1400 when it is L - 1 or more), 1402 when the iteration does not converge within
// maxRestarts.
TLeadingEigen LeadingEigenpairs(const TLagStatistics& st, int centering, bool normalize, int count,
                                double trace,
                                const std::function<void(long long products)>& progress,
                                int maxRestarts = MaxLanczosRestarts);

} // namespace marv
