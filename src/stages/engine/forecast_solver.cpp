/*
 * Finds the forecast recurrence coefficients from the design columns and targets, either through
 * an explicit inverse of G or by a closed formula. Each call records the sizes, intermediate
 * matrices and result in the public fields. Each call also clears Solution first, so a failed
 * solve leaves it empty.
 */
#include "stages/engine/forecast_solver.h"

#include <cmath>
#include <utility>

namespace marv {

std::optional<std::vector<double>>
TForecast1::SolveByInverse(const std::vector<double>& target,
                           const std::vector<std::vector<double>>& design) {
    const int r = static_cast<int>(target.size());
    const int cols = static_cast<int>(design.size());
    RowCount = r;
    ColumnCount = cols;
    Solution.clear();
    Weights.clear();
    if (r == 0) return std::nullopt;

    auto& g = Normal;
    auto& h = Inverse;
    g.assign(r, std::vector<double>(r, 0.0));
    h.assign(r, std::vector<double>(r, 0.0));
    // g[i][j] is the dot product of eigenvectors i and j over their first L - 1 coordinates. h
    // starts as the identity and gets every row operation applied to g, so h ends as G^-1 once g
    // reaches the identity.
    for (int i = 0; i < r; ++i) {
        h[i][i] = 1.0;
        for (int j = 0; j < r; ++j) {
            double s = 0.0;
            for (int k = 0; k < cols; ++k)
                s += design[k][i] * design[k][j];
            g[i][j] = s;
        }
    }

    // Forward elimination without division.
    for (int i = 0; i + 1 < r; ++i) {
        // Takes the first row at or below i whose entry in column i is non-zero; if there is none,
        // G is singular.
        int j = i;
        while (j < r && g[j][i] == 0.0)
            ++j;
        if (j == r) return std::nullopt;
        std::swap(g[i], g[j]);
        std::swap(h[i], h[j]);
        for (int k = i + 1; k < r; ++k) {
            if (g[k][i] == 0.0) continue;
            const double fi = g[i][i], fk = g[k][i];
            for (int m = 0; m < r; ++m) {
                // Row k becomes fi times row k minus fk times row i, which clears column i without
                // dividing; with fi = 2 and fk = 3, 2*3 - 3*2 = 0.
                g[k][m] = fi * g[k][m] - fk * g[i][m];
                h[k][m] = fi * h[k][m] - fk * h[i][m];
            }
        }
    }
    // Back substitution.
    for (int i = r - 1; i >= 1; --i) {
        // Scales each row so its pivot is 1, then clears that column from the rows above.
        const double a = g[i][i];
        if (a == 0.0) return std::nullopt;
        const double inv = 1.0 / a;
        for (int m = 0; m < r; ++m) {
            g[i][m] *= inv;
            h[i][m] *= inv;
        }
        for (int j = 0; j < i; ++j) {
            if (g[j][i] == 0.0) continue;
            const double f = g[j][i];
            for (int m = 0; m < r; ++m) {
                g[j][m] -= f * g[i][m];
                h[j][m] -= f * h[i][m];
            }
        }
    }
    // Row 0 has no rows above it, so the loop stops at 1; for r = 1 this is the only pivot check.
    if (g[0][0] == 0.0) return std::nullopt;
    const double inv = 1.0 / g[0][0];
    for (int m = 0; m < r; ++m) {
        g[0][m] *= inv;
        h[0][m] *= inv;
    }

    // Weights = y^T G^-1, and Solution[k] sums Weights[i] times coordinate k of eigenvector i.
    Weights.assign(r, 0.0);
    for (int i = 0; i < r; ++i) {
        double s = 0.0;
        for (int j = 0; j < r; ++j)
            s += target[j] * h[j][i];
        Weights[i] = s;
    }
    Solution.assign(cols, 0.0);
    for (int k = 0; k < cols; ++k) {
        double s = 0.0;
        for (int i = 0; i < r; ++i)
            s += Weights[i] * design[k][i];
        Solution[k] = s;
    }
    return Solution;
}

std::optional<std::vector<double>>
TForecast1::SolveDirect(const std::vector<double>& target,
                        const std::vector<std::vector<double>>& design, bool& badWarning) {
    const int r = static_cast<int>(target.size());
    const int cols = static_cast<int>(design.size());
    RowCount = r;
    ColumnCount = cols;
    Solution.clear();
    badWarning = false;
    double nu = 0.0;
    for (double y : target)
        nu += y * y;
    // An exact 1 would make the denominator zero. For nu = 0.9999995 the warning is set and the
    // coefficients grow about 2e6-fold.
    if (nu == 1.0) return std::nullopt;
    if (std::fabs(1.0 - nu) < 1e-6) badWarning = true;
    Solution.assign(cols, 0.0);
    for (int k = 0; k < cols; ++k) {
        double s = 0.0;
        for (int i = 0; i < r; ++i)
            s += target[i] * design[k][i];
        Solution[k] = s / (1.0 - nu);
    }
    return Solution;
}

} // namespace marv
