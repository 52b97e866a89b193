#pragma once
// The parameters each stage asks for, as plain records: the dialogs edit copies of them and the
// stages keep the last confirmed ones for the run.
#include <optional>
#include <vector>

namespace marv {

// What the transformation dialog ended with.
struct TTransformRequest {
    enum Kind { Transform, ReturnToSource };
    Kind Choice = Transform;
    int First = 1; // cut: indices in the current series, 1-based
    int Last = 1;
    int Step = 1;
    double A = 1.0; // linear: A*X + B
    double B = 0.0;
};

// The dialog's values before it is shown: the whole current series, no linear change.
TTransformRequest InitialTransformRequest(int seriesLength);

// A cut from first to last with step leaves at least three points.
bool CutKeepsEnoughPoints(int first, int last, int step);

// The decomposition dialogs' values, kept for the run.
struct TDecompParams {
    int SeriesLength = 0; // N at the last show; bounds the lag
    int Lag = 20;
    int Components = 20;
    int Centering = 1; // 0 no, 1 yes, 2 twice
    bool Normalize = true;
    int Precision = 6; // digits: the solver stops at 10^-Precision
    bool Fast = false; // the leading components only, by the fast truncated method
};

inline constexpr int MinLag = 2;
inline constexpr int MaxPrecisionDigits = 9;
inline constexpr int MinComponentCount = 2;

// The largest number of principal components, min(L, N - L + 1): every show and every change
// of the lag proposes it.
int MaxComponents(int lag, int seriesLength);
// The same for a method: the fast one finds fewer than L - 1 (at least one is proposed; the
// decomposition refuses a lag too short for it with its own message).
int MaxComponents(int lag, int seriesLength, bool fast);

// Prepares the record for a show of the dialog: the lag within N - 1 and the largest number
// of components.
TDecompParams PrepareDecompParams(TDecompParams params, int seriesLength);

// What the reconstruction dialog offers: the eigenvalues of the last decomposition (their sum
// gives the shares), the number of components computed and whether the mean removed by the
// centring can be added back.
struct TComponentOffer {
    std::vector<double> EigValues; // all M (the first P of the fast method), decreasing
    int Components = 0;            // P
    bool OfferMean = false;
    std::vector<int> Chosen; // components that start in the chosen list (the grouping window's)
    double Total = 0.0;      // the sum of all M eigenvalues; 0: the sum of EigValues
};

// P + 1 flags: index 0 the mean, p component p.
using TSelectionFlags = std::vector<unsigned char>;

// The forecast dialog's values, kept for the run.
struct TForecastParams {
    int Count = 1;  // F, 1..999
    int Method = 0; // 0: item "1", 1: item "2"
};

inline constexpr int MaxForecastPoints = 999;

} // namespace marv
