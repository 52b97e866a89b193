#pragma once
// The numerical engine: decomposition of the lag-covariance matrix, reconstruction from chosen
// components and the forecast of the reconstructed series.
//
// Every result is an immutable snapshot held by shared pointers: a result window may keep the
// vectors it shows for as long as it likes, and a later computation only replaces the engine's
// own pointers. A computation that fails or is stopped leaves the engine without results of
// that kind (and of the kinds that depend on it), never with half-filled arrays.
//
// The engine touches no window and no global state other than reading texts, so it may run on
// a worker thread behind the progress window.
#include "shell/core/ui_services.h"
#include "stages/engine/mathem_error.h"
#include "stages/engine/shared_values.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace marv {

// The centring choice of the decomposition dialog.
enum Centering : int { CenteringNone = 0, CenteringOnce = 1, CenteringTwice = 2 };

// Everything one decomposition leaves. Vectors are 0-based here; element i of a vector is the
// 1-based element i + 1 of the report and the windows.
struct TDecomposition {
    int SeriesLength = 0;              // N
    int Lag = 0;                       // L
    int VectorCount = 0;               // K = N - L + 1
    int Rank = 0;                      // M = min(L, K)
    int ComponentCount = 0;            // P
    bool Normalize = false;            // normalisation in force
    bool NormalizationDropped = false; // asked for but impossible (a column of zero deviation)
    bool CenterOnce = false;
    bool CenterTwice = false;
    bool Fast = false;      // the leading P eigenpairs only, by the truncated solver
    double Precision = 0.0; // eps of the solver (exact method)
    double GrandMean = 0.0; // double centring only
    int Sweeps = 0;
    long long Rotations = 0;

    TSharedValues Input;       // N: the series decomposed
    TSharedValues RowMeans;    // K: double centring only, else empty
    TSharedValues Means;       // L
    TSharedValues Deviations;  // L
    TSharedValues CovFunction; // L
    // The eigenvalue series and eigenvectors hold M values (P with the fast method).
    TSharedValues EigValues; // decreasing
    TSharedValues EigRoots;
    TSharedValues EigLogs;
    TSharedValues EigPercents; // of the trace
    TSharedValues EigCumulative;
    std::vector<TSharedValues> EigVectors; // eigenvectors of L values
    double Trace = 0.0;                    // the sum of all M eigenvalues
    std::vector<TSharedValues> Components; // P principal components of K values
};

struct TReconstruction {
    std::vector<unsigned char> Selection; // P + 1 flags: 0 the mean, p component p
    TSharedValues Reconstructed;          // N
    TSharedValues Residuals;              // N
};

struct TForecastResult {
    int ForecastCount = 0;        // F
    int Method = 0;               // 0: by the inverse of the normal matrix, 1: closed formula
    TSharedValues ForecastSeries; // N + F
    TSharedValues PseudoRecon;    // N
    TSharedValues Coefficients;   // L - 1
};

// What a forecast reports besides its series.
struct TForecastOutcome {
    bool HasQuality = false; // the continuation reaches beyond the current series
    int Compared = 0;        // points compared
    double Av2 = 0.0;
    double Max = 0.0;
};

// A message for the user that a computation meets on its way (text 372 "Can't normalize!",
// text 371 the warning of a poor forecast), with the kind of message box it is shown in. It is
// called at the moment it arises, on the computing thread, so it comes before any failure that
// follows; a caller running the engine on a worker thread passes it on to the interface thread.
using TEngineNotice = std::function<void(int text, MsgKind kind)>;

// The longest series a forecast may produce, and so the most points it may add to N.
inline constexpr int MaxForecastSeries = 8191;
inline int MaxForecastCount(int seriesLength) {
    return MaxForecastSeries - seriesLength;
}

// The longest series the exact method decomposes, and the fast one.
inline constexpr int MaxExactSeriesLength = 8191;
inline constexpr int MaxFastSeriesLength = 10'000'000;

// Every computation fails with EMathem text 1002 (and keeps no results of its kind) when a
// value of its statistics, matrix, eigenvalues, components or series is not finite: the values
// of the series were too large for their squares and products.
class TMathem {
public:
    TMathem();
    ~TMathem();
    TMathem(const TMathem&) = delete;
    TMathem& operator=(const TMathem&) = delete;

    // Decomposes the series (3 <= N, 2 <= L <= N - 1, 1 <= P <= min(L, K); else
    // std::invalid_argument). Returns the normalisation finally in force: false when it was asked
    // for but a column has zero deviation (notice then gets text 372). Gauge positions and Stop
    // go through progress; Stop or a failure leaves no decomposition.
    bool Decompose(std::span<const double> series, int lag, int components, bool normalize,
                   int centering, double eps, IProgress& progress,
                   const TEngineNotice& notice = {});

    // The same decomposition by the fast truncated method: only the P leading eigenpairs, found
    // by a restarted Lanczos iteration on the matrix without forming it (N up to
    // MaxFastSeriesLength, P below L - 1). Percents are of the whole trace. Stop is polled at
    // every product with the matrix; a failure (texts 1400 to 1402) leaves no decomposition.
    bool DecomposeFast(std::span<const double> series, int lag, int components, bool normalize,
                       int centering, IProgress& progress, const TEngineNotice& notice = {});

    // Rebuilds the series from the flagged components (flags[0]: the mean removed by the
    // centring; flags[p]: component p; P + 1 flags, missing ones count as unset).
    void Reconstruct(std::span<const unsigned char> flags, IProgress& progress);

    // Continues the reconstructed series by f points with method 0 or 1; continuation (the
    // current series sampled on to the end of the loaded data) gives the quality figures. An f
    // beyond MaxForecastCount(N) fails with text 1003 before anything is computed; a forecast
    // that cannot be made fails with texts 374 or 375. Method 1 with |1 - a| < 1E-6 gives
    // notice text 371 and goes on. Leaves no forecast when it fails.
    TForecastOutcome MakeForecast(int f, int method, std::span<const double> continuation,
                                  const TEngineNotice& notice = {});

    bool HasDecomposition() const { return decomposition_ != nullptr; }
    bool HasReconstruction() const { return reconstruction_ != nullptr; }
    bool HasForecast() const { return forecast_ != nullptr; }

    // The snapshots (null when there is none).
    std::shared_ptr<const TDecomposition> Decomposition() const { return decomposition_; }
    std::shared_ptr<const TReconstruction> Reconstruction() const { return reconstruction_; }
    std::shared_ptr<const TForecastResult> Forecast() const { return forecast_; }

    // Drops every result.
    void Clear();

private:
    std::shared_ptr<const TDecomposition> decomposition_;
    std::shared_ptr<const TReconstruction> reconstruction_;
    std::shared_ptr<const TForecastResult> forecast_;
};

// "1-3,5,7,8" from the component flags 1..P (flag 0, the mean, is not looked at).
QString ComponentRanges(std::span<const unsigned char> flags);

} // namespace marv
