#pragma once
// Help with choosing which components to reconstruct together: the elementary reconstructed
// components, their weighted correlations, the period of every eigenvector and a suggested
// grouping into trend, harmonic pairs, components of period 2 and noise.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace marv {

enum class GroupKind { Trend, Harmonic, PeriodTwo, Noise };

struct TComponentGroup {
    GroupKind Kind = GroupKind::Noise;
    double Period = 0.0;      // harmonic pairs and period 2; 0 otherwise
    std::vector<int> Members; // 1-based component numbers, increasing
};

struct TGroupingAid {
    int ComponentCount = 0;              // P
    std::vector<double> WCorrelations;   // P x P, row-major, 1 on the diagonal
    std::vector<double> Periods;         // P: dominant period of each eigenvector, 0 trend-like
    std::vector<TComponentGroup> Groups; // trend first, then pairs and period 2 by their first
                                         // member, noise last; empty groups left out
    std::vector<int> GroupOf;            // P: index into Groups

    double WCorrelation(int i, int j) const { // 1-based
        return WCorrelations[static_cast<size_t>(i - 1) * ComponentCount + (j - 1)];
    }
    // The members of the trend and of every harmonic pair (1-based), empty when there are none.
    std::vector<int> TrendMembers() const;
    std::vector<int> SeasonMembers() const;
};

// The elementary reconstructed components 1..P: the diagonal averages of the rank-one terms of
// the decomposition (without the removed mean), N values each.
std::vector<std::vector<double>> ElementaryComponents(const TDecomposition& d, IProgress& progress);

// The weighted correlations of series of n values for window length lag, with the weights
// w_i = min(i, L, K, N - i + 1) (1-based i); a series of zero norm correlates 0 with the others.
std::vector<double> WCorrelationMatrix(const std::vector<std::vector<double>>& series, int lag,
                                       IProgress& progress);

// The period of the highest peak of the zero-padded periodogram, refined between the bins; 0
// when the peak is at frequency 0 (a trend-like vector).
double DominantPeriod(std::span<const double> vector);

// The period of a harmonic pair from the rotation angle that takes each point of the two vectors,
// taken as plane coordinates, to the next; 0 when they do not turn.
double PairPeriod(std::span<const double> first, std::span<const double> second);

// The period of the harmonic pair of two 1-based components.
using TPairPeriod = std::function<double(int first, int second)>;

// Groups P components from their weighted correlations (P x P), periods (P) and the eigenvalues
// (all M of the decomposition, decreasing), for window length lag. pairPeriod gives the period
// of a pair found; without it the pair takes the mean of its two periods.
std::vector<TComponentGroup> SuggestGroups(std::span<const double> wcorr,
                                           std::span<const double> periods,
                                           std::span<const double> eigenvalues, int lag,
                                           const TPairPeriod& pairPeriod = {});

// Everything above for a decomposition. Fails with EMathem text 1300 when P is 1.
TGroupingAid ComputeGroupingAid(const TDecomposition& d, IProgress& progress);

// "Trend: 1; period 12.0: 2-3; period 6.0: 4-5; noise: 6-36" in the current language.
QString SuggestedGroupsLine(const std::vector<TComponentGroup>& groups);

// True when every component is in the trend (nothing is left to group).
bool OnlyTrend(const std::vector<TComponentGroup>& groups);

// "1-3,5" for increasing 1-based numbers.
QString NumberRanges(std::span<const int> numbers);

} // namespace marv
