#pragma once
// The coefficients of the linear recurrence of the forecast: the last coordinate of a lagged
// vector from its first L - 1 coordinates, derived from the chosen eigenvectors.
#include <optional>
#include <vector>

namespace marv {

class TForecast1 {
public:
    // design[k] (k = 0..L-2) holds coordinate k of the r chosen eigenvectors; target (r values)
    // their last coordinates. Both methods return the L - 1 coefficients, or nothing.

    // Solves the normal equations through the inverse of G = A A^T, found by elimination
    // without division (first non-zero pivot, rows combined by cross multiplication) and back
    // substitution. Fails for r = 0 and for a singular G.
    std::optional<std::vector<double>>
    SolveByInverse(const std::vector<double>& target,
                   const std::vector<std::vector<double>>& design);

    // The closed formula c = A y / (1 - |y|^2). Fails when |y|^2 is exactly 1; sets badWarning
    // when it is within 1E-6 of 1 (the forecast will be poor).
    std::optional<std::vector<double>> SolveDirect(const std::vector<double>& target,
                                                   const std::vector<std::vector<double>>& design,
                                                   bool& badWarning);

    // What the last solve left.
    std::vector<std::vector<double>> Normal;  // r x r, rows
    std::vector<std::vector<double>> Inverse; // r x r, rows
    std::vector<double> Weights;              // r
    std::vector<double> Solution;             // L - 1
    int RowCount = 0;                         // r
    int ColumnCount = 0;                      // L - 1
};

} // namespace marv
