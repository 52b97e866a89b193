/*
 * Computes the transformation dialog's starting values and the limits of the decomposition dialog.
 */
#include "stages/stage_params.h"

#include <algorithm>

namespace marv {

TTransformRequest InitialTransformRequest(int seriesLength) {
    TTransformRequest r;
    r.First = 1;
    r.Last = seriesLength;
    r.Step = 1;
    return r;
}

bool CutKeepsEnoughPoints(int first, int last, int step) {
    // Example: first 1 and step 2 need last of at least 5, which keeps the points 1, 3 and 5.
    return last >= 2 * step + first;
}

int MaxComponents(int lag, int seriesLength) {
    // Example: L 20 and N 30 give min(20, 11) = 11.
    return std::min(lag, seriesLength - lag + 1);
}

int MaxComponents(int lag, int seriesLength, bool fast) {
    const int most = MaxComponents(lag, seriesLength);
    // Example: L 20 and N 100 give 20, then min(20, 18) = 18; L 2 gives max(1, 0) = 1.
    return fast ? std::max(1, std::min(most, lag - 2)) : most;
}

TDecompParams PrepareDecompParams(TDecompParams params, int seriesLength) {
    params.SeriesLength = seriesLength;
    // The upper bound never falls below MinLag: for N 2 it is max(2, 1) = 2.
    params.Lag = std::clamp(params.Lag, MinLag, std::max(MinLag, seriesLength - 1));
    params.Components = MaxComponents(params.Lag, seriesLength, params.Fast);
    return params;
}

} // namespace marv
