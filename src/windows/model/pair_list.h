#pragma once
// The pairs of series a multigraphics window pages through, for one pair rule (PairRule).
//
// The pairs follow from the rule and the number of series alone, so the list computes them
// instead of storing them: a window of thousands of series needs no memory for millions of
// pairs, and finding a pair takes no search.
#include <stdexcept>

namespace marv {

// Two series numbers (from 1), the first always smaller than the second.
struct TPair {
    int First = 0;
    int Second = 0;

    friend bool operator==(const TPair&, const TPair&) = default;
};

class TDblFunc {
public:
    // Series numbers are 16-bit: no more series than this.
    static constexpr int MaxSeries = 65535;

    // Forgets the previous pairs and takes those of rule kind for series 1..n, in this order:
    //   PairsAll          every (i, j), i < j, by i then by j: (1,2), (1,3), ... (n-1,n)
    //   PairsNear         (i, i+1) for i = 1 .. n-1
    //   PairsOddWithEven  (2b-1, 2b) for b = 1 .. n/2
    //   PairsEvenWithOdd  (2b, 2b+1) for b = 1 .. (n-1)/2
    // Fewer than two series or an unknown rule give no pairs; n above MaxSeries is
    // std::invalid_argument.
    void FillPairs(int n, int kind);

    int PairCount() const { return count_; }
    // Pair k, 1 <= k <= PairCount() (std::out_of_range otherwise).
    TPair GetPair(int k) const;
    // The position (from 1) of the pair (a, b) in this order, 0 when the list has none.
    int FindPair(int a, int b) const;

private:
    int n_ = 0;
    int kind_ = 0;
    int count_ = 0;
};

} // namespace marv
