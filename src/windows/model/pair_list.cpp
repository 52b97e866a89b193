#include "windows/model/pair_list.h"

#include "windows/model/container_settings.h"

#include <string>

namespace marv {
namespace {

// Pairs of the All rule that come before those starting with series i: (n-1) + ... + (n-i+1).
// Fits an int for every n up to TDblFunc::MaxSeries, which is what keeps PairCount an int.
long long AllPairsBefore(int n, int i) {
    return static_cast<long long>(i - 1) * (2LL * n - i) / 2;
}

} // namespace

void TDblFunc::FillPairs(int n, int kind) {
    if (n > MaxSeries) throw std::invalid_argument("Too many series to pair: " + std::to_string(n));
    n_ = n < 2 ? 0 : n;
    kind_ = kind;
    switch (kind) {
    case PairsAll:
        count_ = static_cast<int>(AllPairsBefore(n_, n_));
        break;
    case PairsNear:
        count_ = n_ == 0 ? 0 : n_ - 1;
        break;
    case PairsOddWithEven:
        count_ = n_ / 2;
        break;
    case PairsEvenWithOdd:
        count_ = n_ == 0 ? 0 : (n_ - 1) / 2;
        break;
    default:
        count_ = 0;
        break;
    }
}

TPair TDblFunc::GetPair(int k) const {
    if (k < 1 || k > count_)
        throw std::out_of_range("No pair " + std::to_string(k) + " of " + std::to_string(count_));
    switch (kind_) {
    case PairsAll: {
        // The last first number i whose pairs start before position k.
        int lo = 1, hi = n_ - 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            if (AllPairsBefore(n_, mid) < k)
                lo = mid;
            else
                hi = mid - 1;
        }
        return {lo, lo + static_cast<int>(k - AllPairsBefore(n_, lo))};
    }
    case PairsNear:
        return {k, k + 1};
    case PairsOddWithEven:
        return {2 * k - 1, 2 * k};
    default:
        return {2 * k, 2 * k + 1}; // PairsEvenWithOdd: no other rule has pairs
    }
}

int TDblFunc::FindPair(int a, int b) const {
    if (count_ == 0 || a < 1 || b > n_ || a >= b) return 0;
    switch (kind_) {
    case PairsAll:
        return static_cast<int>(AllPairsBefore(n_, a) + (b - a));
    case PairsNear:
        return b == a + 1 ? a : 0;
    case PairsOddWithEven:
        return b == a + 1 && a % 2 == 1 ? (a + 1) / 2 : 0;
    case PairsEvenWithOdd:
        return b == a + 1 && a % 2 == 0 ? a / 2 : 0;
    default:
        return 0;
    }
}

} // namespace marv
