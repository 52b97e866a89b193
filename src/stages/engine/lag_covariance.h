#pragma once
// Statistics of the lag coordinates and the lag-covariance matrix.
//
// All sums are taken over the series shifted by its mean. The results are the same
// mathematically as sums over the raw values, but a series far from zero (1e8 + sin t, say)
// keeps its significant digits: the one-pass variance and the sliding raw products would
// otherwise cancel away everything below the offset.
#include "stages/engine/jacobi.h"

#include <functional>
#include <span>
#include <vector>

namespace marv {

struct TLagStatistics {
    int N = 0, L = 0, K = 0;
    double Shift = 0.0;                // the series mean
    std::vector<double> Shifted;       // X - Shift (N)
    std::vector<double> ColumnSums;    // sums of the shifted columns (L)
    std::vector<double> ColumnSquares; // sums of their squares (L)
    std::vector<double> Means;         // column means (L)
    std::vector<double> Deviations;    // column standard deviations (L)
    bool ZeroDeviation = false;        // some column is constant
    // Double centring only.
    std::vector<double> RowMeans;        // means of the lagged vectors (K)
    std::vector<double> ShiftedRowMeans; // RowMeans - Shift (K)
    double GrandMean = 0.0;
    double ShiftedGrandMean = 0.0;
};

// Column statistics (and the row statistics when rows is set).
TLagStatistics LagStatistics(std::span<const double> x, int lag, bool rows);

// Fills c (order L, allocated here) with the lag-covariance matrix and covFunction (L) with the
// average of each subdiagonal of the centred matrix. centering: 0, 1 or 2. gauge(i) is called
// for i = 1..L while the double-centred matrix is built (for its progress course).
void LagCovariance(const TLagStatistics& st, int centering, bool normalize, TPackedSymmetric& c,
                   std::vector<double>& covFunction, const std::function<void(int)>& gauge);

// covFunction alone, as LagCovariance fills it, without the matrix: O(L (K + L)) time and O(L)
// memory.
std::vector<double> CovarianceFunction(const TLagStatistics& st, int centering, bool normalize);

} // namespace marv
