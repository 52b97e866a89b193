#include "stages/engine/jacobi.h"

#include "shell/core/abort.h"
#include "stages/engine/mathem_error.h"
#include "stages/engine/task_team.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace marv {
namespace {

typedef double V4 __attribute__((vector_size(32)));
typedef long long I4 __attribute__((vector_size(32)));

struct KernelSet {
    void (*chainRows4)(double*, double*, double*, double*, V4&, const double*, const double*,
                       const unsigned char*, const unsigned char*, int);
    void (*chainRows4Sparse)(double*, double*, double*, double*, V4&, const double*, const double*,
                             const int*, int);
    void (*chainRows8Sparse)(double* const*, V4&, V4&, const double*, const double*, const int*,
                             int);
    void (*rotatePair)(double*, double*, int, double, double);
    void (*rotateColumnsBlock)(double*, long long, int, const int*, const double*, const double*,
                               int, int);
    void (*chainPanel8)(double*, int, const int*, const double*, const double*, int);
    void (*chainPanel16)(double*, int, const int*, const double*, const double*, int);
    void (*toPanel)(double*, double* const*, int, int);
    void (*fromPanel)(const double*, double* const*, int, int);
};

namespace baseline {
#include "jacobi_kernels.inc"
}

#if defined(__x86_64__) && defined(__GNUC__)
#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
#include "jacobi_kernels.inc"
}
#pragma GCC pop_options
#endif

const KernelSet& BestKernels() {
    static const KernelSet* best = [] {
#if defined(__x86_64__) && defined(__GNUC__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) return &avx2::kKernels;
#endif
        return &baseline::kKernels;
    }();
    return *best;
}

std::atomic<bool> forceBaseline{false};

const KernelSet& Kernels() {
    return forceBaseline.load(std::memory_order_relaxed) ? baseline::kKernels : BestKernels();
}

constexpr int VBlock = 32; // columns of the eigenvector matrix per task

// The rotations of one sweep, as the eigenvector update needs them: in visiting order.
struct SweepRotations {
    std::vector<int> pivots; // pass p of each rotation group
    std::vector<int> groupStart;
    std::vector<int> qs;
    std::vector<double> cs, sn;

    // Room for every place of the triangle, so that the arrays never move while the helper
    // thread reads finished passes; pages that are never written are never committed.
    void Reserve(int n) {
        const std::size_t most = static_cast<std::size_t>(n) * (n - 1) / 2 + 1;
        pivots.reserve(n);
        groupStart.reserve(n);
        qs.reserve(most);
        cs.reserve(most);
        sn.reserve(most);
    }
    void Clear() {
        pivots.clear();
        groupStart.clear();
        qs.clear();
        cs.clear();
        sn.clear();
    }
    bool Empty() const { return qs.empty(); }
};

// The solver works on the lower triangle. Within a pass over p, the rotation (p, q) changes
// rows q and p (places below q) and column q below row q. The column entries in rows q' < p
// are brought up to date just before row q' is visited; those in rows below p only when the
// row becomes a pivot row, replaying every earlier pass of the sweep on it; a helper thread
// does most of that replay for groups of eight rows shortly before the pass loop gets there.
// Eight passes advance together through the rows (PassGroup), so that the scattered column
// entries of a row are fetched once for all of them. The eigenvector rows are rotated once per
// sweep, in column blocks, by the same helper beside the next sweep.
class Solver {
public:
    Solver(TPackedSymmetric& c, TSquareRows& v)
        : c_(c), v_(v), n_(c.N()), k_(Kernels()), done_(n_, 0) {
        for (int i = 0; i < PassesAtOnce; ++i) {
            slotCs_[i].assign(n_ + 4, 1.0);
            slotSn_[i].assign(n_ + 4, 0.0);
            slotRot_[i].assign(n_ + 4, 0);
            slotTiles_[i].assign(n_ / 4 + 2, 0);
        }
        passRotations_.assign(n_, 0);
        passStart_.assign(n_, 0);
        for (auto& sq : squares_)
            sq.assign(n_ + 1, 0.0);
        panel_.Allocate(8 * static_cast<std::size_t>(n_) + 8);
        helperPanel_.Allocate(16 * static_cast<std::size_t>(n_) + 16);
        groupState_ = std::vector<std::atomic<int>>(static_cast<std::size_t>(n_) / 8 + 1);
        vTasks_ = (n_ + VBlock - 1) / VBlock; // blocks of columns, all within a row
        lists_[0].Reserve(n_);
        lists_[1].Reserve(n_);
        StartJob(nullptr);
    }

    ~Solver() {
        sweepOpen_.store(false, std::memory_order_release);
        try {
            team_.HelpAndWait();
        } catch (...) {
        }
    }

    // One sweep; returns the sum of squares of the visited elements.
    double Sweep(double threshold, long long& rotations, const TStopPoll& stop) {
        SweepRotations& list = lists_[current_];
        double s = 0.0;
        for (int p = 1; p < n_; p += PassesAtOnce) {
            const int d = std::min(PassesAtOnce, n_ - p);
            for (int i = 0; i < d; ++i)
                CatchUp(p + i, p);
            PassGroup(p, d, threshold, list, s, stop);
        }
        rotations += static_cast<long long>(list.qs.size());
        // The helper leaves this sweep, and the eigenvector update of the previous sweep must
        // end before the next sweep's rotations are recorded.
        sweepOpen_.store(false, std::memory_order_release);
        team_.HelpAndWait();
        current_ ^= 1;
        StartJob(list.Empty() ? nullptr : &list);
        return s;
    }

    void Finish() {
        sweepOpen_.store(false, std::memory_order_release);
        team_.HelpAndWait();
    }

private:
    // Resets the bookkeeping of the next sweep and starts the helper: it rotates the eigenvector
    // rows by the records of the sweep just ended (if any) and replays rows ahead of the next
    // sweep's pass loop. Other workers, and the calling thread when it waits, take whole blocks
    // of the eigenvector update.
    void StartJob(const SweepRotations* vectorList) {
        SweepRotations& next = lists_[current_];
        next.Clear();
        passList_ = &next;
        std::fill(done_.begin(), done_.end(), 0);
        for (auto& g : groupState_)
            g.store(GroupFree, std::memory_order_relaxed);
        passesDone_.store(1, std::memory_order_relaxed);
        vList_ = vectorList;
        nextVBlock_.store(vectorList ? 0 : vTasks_, std::memory_order_relaxed);
        sweepOpen_.store(true, std::memory_order_release);
        team_.Post(
            [this](int task) {
                if (task == 0)
                    HelperLoop();
                else
                    VectorBlocks();
            },
            1 + (vectorList ? vTasks_ : 0));
    }

    // Passes run side by side by PassGroup.
    static constexpr int PassesAtOnce = 8;
    enum { GroupFree = 0, GroupHelper = 1, GroupHelped = 2, GroupMain = 3 };
    // Rows are replayed this many passes before the pass loop needs them.
    static constexpr int HelperLead = 24;
    // Rotation groups of the eigenvector update between two looks at the pass loop.
    static constexpr int VectorSlice = 48;

    int ClaimVectorBlock() {
        const int b = nextVBlock_.fetch_add(1, std::memory_order_relaxed);
        return b < vTasks_ ? b : -1;
    }

    void VectorBlocks() {
        for (int b = ClaimVectorBlock(); b >= 0; b = ClaimVectorBlock())
            RotateVectors(*vList_, b, 0, static_cast<int>(vList_->pivots.size()));
    }

    void HelperLoop() {
        const int lastGroup = n_ >= 8 ? (n_ - 8) / 8 : 0;
        int g = 1;
        int block = -1, from = 0;
        Backoff idle;
        for (;;) {
            const bool open = sweepOpen_.load(std::memory_order_acquire);
            if (open) {
                const int done = passesDone_.load(std::memory_order_acquire);
                while (g <= lastGroup && 8 * g <= done + PassesAtOnce + 1)
                    ++g;
                if (g <= lastGroup && 8 * g - done <= HelperLead) {
                    int expected = GroupFree;
                    if (groupState_[g].compare_exchange_strong(expected, GroupHelper,
                                                               std::memory_order_acq_rel)) {
                        // With the next group too if that one is free: twice the rows in
                        // flight at once.
                        int next = GroupFree;
                        if (g + 1 <= lastGroup &&
                            groupState_[g + 1].compare_exchange_strong(next, GroupHelper,
                                                                       std::memory_order_acq_rel)) {
                            if (!ReplayTwoGroups(8 * g, done, helperPanel_.data())) {
                                ReplayGroup(8 * g, done, helperPanel_.data());
                                ReplayGroup(8 * g + 8, done, helperPanel_.data());
                            }
                            groupState_[g + 1].store(GroupHelped, std::memory_order_release);
                            groupState_[g].store(GroupHelped, std::memory_order_release);
                            g += 2;
                            continue;
                        }
                        ReplayGroup(8 * g, done, helperPanel_.data());
                        groupState_[g].store(GroupHelped, std::memory_order_release);
                    }
                    ++g;
                    continue;
                }
            }
            if (block < 0 && vList_) {
                block = ClaimVectorBlock();
                from = 0;
            }
            if (block >= 0) {
                const int groups = static_cast<int>(vList_->pivots.size());
                const int to = open ? std::min(groups, from + VectorSlice) : groups;
                RotateVectors(*vList_, block, from, to);
                from = to;
                if (from >= groups) block = -1;
                continue;
            }
            if (!open) return;
            idle.Wait();
        }
    }

    static void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }

    // Waiting by spinning, which gives the processor away now and then: on a busy machine
    // the thread waited for may need it.
    struct Backoff {
        int spins = 0;
        void Wait() {
            if (++spins < 256) {
                CpuRelax();
            } else {
                spins = 0;
                std::this_thread::yield();
            }
        }
    };

    // row[j] and the partner y (the row's element in the pivot column) through the rotations of
    // a pass in progress at places j0..j1-1, one at a time (flags and cs/sn by place).
    static double ChainScalar(double* row, double y, const double* cs, const double* sn,
                              const unsigned char* rot, int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            if (!rot[j]) continue;
            const double x = row[j];
            row[j] = x * cs[j] - y * sn[j];
            y = x * sn[j] + y * cs[j];
        }
        return y;
    }

    // The same through all rotations of a finished pass, from its list entries.
    static double ChainListed(double* row, double y, const int* qs, const double* cs,
                              const double* sn, int count) {
        for (int i = 0; i < count; ++i) {
            const int j = qs[i];
            const double x = row[j];
            row[j] = x * cs[i] - y * sn[i];
            y = x * sn[i] + y * cs[i];
        }
        return y;
    }

    // Scattered rotations are cheaper one by one than tile by tile.
    static bool Sparse(int rotations, int tiles) {
        return rotations < 2 * tiles;
    }

    // Replays on row p the passes of this sweep before `until` it has not seen yet; at the start
    // of a group of eight (or four) rows that have seen the same passes, on the whole group.
    void CatchUp(int p, int until) {
        auto same = [&](int count) {
            if (p + count > n_) return false;
            for (int i = 1; i < count; ++i)
                if (done_[p + i] != done_[p]) return false;
            return true;
        };
        if (p % 8 == 0 && p + 8 <= n_) {
            // The helper may have replayed this group already, or be doing so.
            int expected = GroupFree;
            if (!groupState_[p / 8].compare_exchange_strong(expected, GroupMain,
                                                            std::memory_order_acq_rel)) {
                Backoff wait;
                while (groupState_[p / 8].load(std::memory_order_acquire) != GroupHelped)
                    wait.Wait();
            }
        }
        if (p % 8 == 0 && same(8)) {
            ReplayGroup(p, until, panel_.data());
        } else if (p % 4 == 0 && same(4)) {
            double* r[4] = {c_.Row(p), c_.Row(p + 1), c_.Row(p + 2), c_.Row(p + 3)};
            for (int pass = std::max(done_[p], 1); pass < until; ++pass) {
                if (!passRotations_[pass]) continue;
                const int start = passStart_[pass];
                V4 y = {r[0][pass], r[1][pass], r[2][pass], r[3][pass]};
                k_.chainRows4Sparse(r[0], r[1], r[2], r[3], y, passList_->cs.data() + start,
                                    passList_->sn.data() + start, passList_->qs.data() + start,
                                    passRotations_[pass]);
                for (int i = 0; i < 4; ++i)
                    r[i][pass] = y[i];
            }
            for (int i = 0; i < 4; ++i)
                done_[p + i] = until;
        }
        double* row = c_.Row(p);
        for (int pass = std::max(done_[p], 1); pass < until; ++pass) {
            if (!passRotations_[pass]) continue;
            const int start = passStart_[pass];
            row[pass] = ChainListed(row, row[pass], passList_->qs.data() + start,
                                    passList_->cs.data() + start, passList_->sn.data() + start,
                                    passRotations_[pass]);
        }
        done_[p] = until;
    }

    // Rows p..p+7 through passes done_[p]..until-1 (the eight rows have seen the same passes).
    // Many rotations go through an interleaved copy where each rotated place of the eight rows
    // is one contiguous vector; a few are applied in place.
    void ReplayGroup(int p, int until, double* panel) {
        const int first = std::max(done_[p], 1);
        long long total = 0;
        for (int pass = first; pass < until; ++pass)
            total += passRotations_[pass];
        double* r[8];
        for (int i = 0; i < 8; ++i)
            r[i] = c_.Row(p + i);
        if (total >= p / 2 && total > 0) {
            k_.toPanel(panel, r, until, 8);
            for (int pass = first; pass < until; ++pass) {
                const int count = passRotations_[pass];
                if (!count) continue;
                const int start = passStart_[pass];
                k_.chainPanel8(panel, pass, passList_->qs.data() + start,
                               passList_->cs.data() + start, passList_->sn.data() + start, count);
            }
            k_.fromPanel(panel, r, until, 8);
        } else {
            for (int pass = first; pass < until; ++pass) {
                if (!passRotations_[pass]) continue;
                const int start = passStart_[pass];
                V4 y0 = {r[0][pass], r[1][pass], r[2][pass], r[3][pass]};
                V4 y1 = {r[4][pass], r[5][pass], r[6][pass], r[7][pass]};
                k_.chainRows8Sparse(r, y0, y1, passList_->cs.data() + start,
                                    passList_->sn.data() + start, passList_->qs.data() + start,
                                    passRotations_[pass]);
                for (int i = 0; i < 4; ++i) {
                    r[i][pass] = y0[i];
                    r[4 + i][pass] = y1[i];
                }
            }
        }
        for (int i = 0; i < 8; ++i)
            done_[p + i] = until;
    }

    // Rows p..p+15 (two groups of eight that have seen the same passes) through passes
    // done_[p]..until-1 on a sixteen-row interleaved copy, if there are enough rotations to pay
    // for it; false otherwise.
    bool ReplayTwoGroups(int p, int until, double* panel) {
        const int first = std::max(done_[p], 1);
        long long total = 0;
        for (int pass = first; pass < until; ++pass)
            total += passRotations_[pass];
        if (total < p || done_[p + 8] != done_[p]) return false;
        double* r[16];
        for (int i = 0; i < 16; ++i)
            r[i] = c_.Row(p + i);
        k_.toPanel(panel, r, until, 16);
        for (int pass = first; pass < until; ++pass) {
            const int count = passRotations_[pass];
            if (!count) continue;
            const int start = passStart_[pass];
            k_.chainPanel16(panel, pass, passList_->qs.data() + start, passList_->cs.data() + start,
                            passList_->sn.data() + start, count);
        }
        k_.fromPanel(panel, r, until, 16);
        for (int i = 0; i < 16; ++i)
            done_[p + i] = until;
        return true;
    }

    // One pass on its way through the rows; its rotations are gathered here and go to the sweep
    // list when the pass is complete.
    struct PassState {
        int p = 0;
        int q0 = 0;    // next row to visit (a multiple of four)
        int count = 0; // rotations so far
        int rotatedTiles = 0;
        int paired = -1; // rotations already replayed on the rows of the next group of four
        double* squares = nullptr; // if set, the squares of the visited elements go here
        // By place: cs and sn of each rotation, rotation flags, flags of tiles of four places.
        double* placeCs = nullptr;
        double* placeSn = nullptr;
        unsigned char* rot = nullptr;
        unsigned char* tiles = nullptr;
        std::vector<int> qs; // in visiting order
        std::vector<double> cs, sn;

        void Begin(int pass, int n, double* squaresOut) {
            p = pass;
            q0 = count = rotatedTiles = 0;
            paired = -1;
            squares = squaresOut;
            qs.clear();
            cs.clear();
            sn.clear();
            qs.reserve(n);
            cs.reserve(n);
            sn.reserve(n);
        }
    };

    // Passes p..p+d-1 side by side, eight rows at a time, so that each row is brought up to
    // date and rotated by all of them while it is in the cache. A pass only ever looks at rows
    // the passes before it are done with, so every element takes the passes' operations in
    // the order of the plain loops: row p+i takes the rotations of the earlier passes of the
    // group as they are made (in pass order), and a pass reaches the group's pivot rows only
    // once the passes before it are complete. The squares of a trailing pass are added to the
    // sum after those of the passes before it, in visiting order.
    void PassGroup(int p, int d, double threshold, SweepRotations& list, double& s,
                   const TStopPoll& stop) {
        for (int i = 0; i < d; ++i) {
            PassState& st = passes_[i];
            st.Begin(p + i, n_, i == 0 ? nullptr : squares_[i].data());
            st.placeCs = slotCs_[i].data();
            st.placeSn = slotSn_[i].data();
            st.rot = slotRot_[i].data();
            st.tiles = slotTiles_[i].data();
        }
        // y[j][i]: the running element (p+i, p+j) of pass p+j's rotations replayed on row p+i.
        double y[PassesAtOnce][PassesAtOnce];
        int replayed[PassesAtOnce][PassesAtOnce] = {};
        for (int i = 1; i < d; ++i)
            for (int j = 0; j < i; ++j)
                y[j][i] = c_.Row(p + i)[p + j];
        auto replay = [&](int j, int i) {
            const PassState& st = passes_[j];
            double* row = c_.Row(p + i);
            double yy = y[j][i];
            for (int k = replayed[j][i]; k < st.count; ++k) {
                const int q = st.qs[k];
                const double x = row[q];
                row[q] = x * st.cs[k] - yy * st.sn[k];
                yy = x * st.sn[k] + yy * st.cs[k];
            }
            replayed[j][i] = st.count;
            y[j][i] = yy;
        };
        for (int bound = 8; bound + 8 <= p; bound += 8) {
            for (int i = 0; i < d; ++i) {
                for (int j = 0; j < i; ++j)
                    replay(j, i);
                Advance(passes_[i], bound, threshold, s, i > 0);
            }
        }
        for (int i = 0; i < d; ++i) {
            double* row = c_.Row(p + i);
            for (int j = 0; j < i; ++j) {
                replay(j, i);
                row[p + j] = y[j][i];
            }
            done_[p + i] = p + i;
            Advance(passes_[i], p + i, threshold, s);
            Commit(passes_[i], list);
            if (i > 0)
                for (int q = 0; q < p + i; ++q)
                    s += squares_[i][q];
            if (stop && stop()) throw EAbort();
        }
    }

    // Hands a complete pass to the sweep list, where the replays and the eigenvector update
    // find it.
    void Commit(const PassState& st, SweepRotations& list) {
        const int p = st.p;
        passStart_[p] = static_cast<int>(list.qs.size());
        if (st.count > 0) {
            list.pivots.push_back(p);
            list.groupStart.push_back(static_cast<int>(list.qs.size()));
            list.qs.insert(list.qs.end(), st.qs.begin(), st.qs.end());
            list.cs.insert(list.cs.end(), st.cs.begin(), st.cs.end());
            list.sn.insert(list.sn.end(), st.sn.begin(), st.sn.end());
        }
        passRotations_[p] = st.count;
        passesDone_.store(p + 1, std::memory_order_release);
    }

    // The visits (p, q0..bound-1): brings each row q up to date with the pass's earlier
    // rotations just before it is needed, then rotates (p, q) if the element reaches the
    // threshold. The squares go to s or, for a trailing pass, to its own array. A trailing
    // pass touches no row at or beyond `bound`, which the pass ahead of it has not finished.
    void Advance(PassState& st, int bound, double threshold, double& s, bool trailing = false) {
        const int rowLimit = trailing ? bound : st.p;
        const int p = st.p;
        double* cp = c_.Row(p);
        double* cs = st.placeCs;
        double* sn = st.placeSn;
        unsigned char* rot = st.rot;
        unsigned char* tiles = st.tiles;
        if (st.q0 == 0) {
            std::fill(rot, rot + p, 0);
            std::fill(tiles, tiles + p / 4 + 1, 0);
        }
        for (; st.q0 < bound; st.q0 += 4) {
            const int q0 = st.q0;
            const int g = std::min(4, p - q0);
            const int from = st.paired >= 0 ? st.paired : 0;
            st.paired = -1;
            const int count = st.count;
            if (count > from) {
                // The rotations so far in visiting order.
                const int* js = st.qs.data();
                const double* lc = st.cs.data();
                const double* ls = st.sn.data();
                if (from > 0) {
                    V4 y = {cp[q0], cp[q0 + 1], cp[q0 + 2], cp[q0 + 3]};
                    k_.chainRows4Sparse(c_.Row(q0), c_.Row(q0 + 1), c_.Row(q0 + 2), c_.Row(q0 + 3),
                                        y, lc + from, ls + from, js + from, count - from);
                    for (int i = 0; i < 4; ++i)
                        cp[q0 + i] = y[i];
                } else if (g == 4 && q0 + 8 <= rowLimit && Sparse(count, st.rotatedTiles)) {
                    // This group and the next through the rotations so far, side by side.
                    double* r[8];
                    for (int i = 0; i < 8; ++i)
                        r[i] = c_.Row(q0 + i);
                    V4 y0 = {cp[q0], cp[q0 + 1], cp[q0 + 2], cp[q0 + 3]};
                    V4 y1 = {cp[q0 + 4], cp[q0 + 5], cp[q0 + 6], cp[q0 + 7]};
                    k_.chainRows8Sparse(r, y0, y1, lc, ls, js, count);
                    for (int i = 0; i < 4; ++i) {
                        cp[q0 + i] = y0[i];
                        cp[q0 + 4 + i] = y1[i];
                    }
                    st.paired = count;
                } else if (g == 4 && Sparse(count, st.rotatedTiles)) {
                    V4 y = {cp[q0], cp[q0 + 1], cp[q0 + 2], cp[q0 + 3]};
                    k_.chainRows4Sparse(c_.Row(q0), c_.Row(q0 + 1), c_.Row(q0 + 2), c_.Row(q0 + 3),
                                        y, lc, ls, js, count);
                    for (int i = 0; i < 4; ++i)
                        cp[q0 + i] = y[i];
                } else if (g == 4) {
                    V4 y = {cp[q0], cp[q0 + 1], cp[q0 + 2], cp[q0 + 3]};
                    k_.chainRows4(c_.Row(q0), c_.Row(q0 + 1), c_.Row(q0 + 2), c_.Row(q0 + 3), y, cs,
                                  sn, rot, tiles, q0 / 4);
                    for (int i = 0; i < 4; ++i)
                        cp[q0 + i] = y[i];
                } else {
                    for (int i = 0; i < g; ++i)
                        cp[q0 + i] = ChainScalar(c_.Row(q0 + i), cp[q0 + i], cs, sn, rot, 0, q0);
                }
            }
            for (int i = 0; i < g; ++i) {
                const int q = q0 + i;
                double* cq = c_.Row(q);
                const double a = st.count > 0 ? ChainScalar(cq, cp[q], cs, sn, rot, q0, q) : cp[q];
                cp[q] = a;
                if (st.squares)
                    st.squares[q] = a * a;
                else
                    s += a * a;
                if (std::fabs(a) >= threshold) {
                    Rotate(p, q, a, cp, cq, cs[q], sn[q]);
                    rot[q] = 1;
                    if (!tiles[q / 4]) ++st.rotatedTiles;
                    tiles[q / 4] = 1;
                    st.qs.push_back(q);
                    st.cs.push_back(cs[q]);
                    st.sn.push_back(sn[q]);
                    ++st.count;
                }
            }
        }
    }

    void Rotate(int p, int q, double a, double* cp, double* cq, double& csOut, double& snOut) {
        const double cqq = cq[q];
        const double cpp = cp[p];
        const double d = 0.5 * (cqq - cpp);
        double w = -a / std::sqrt(a * a + d * d);
        if (d < 0) w = -w;
        const double sn = w / std::sqrt(2.0 * (1.0 + std::sqrt(1.0 - w * w)));
        const double sn2 = sn * sn;
        const double cs2 = 1.0 - sn2;
        const double cs = std::sqrt(cs2);
        k_.rotatePair(cq, cp, q, cs, sn);
        const double t = 2.0 * a * sn * cs;
        cp[q] = 0.0;
        cq[q] = cqq * cs2 + cpp * sn2 - t;
        cp[p] = cqq * sn2 + cpp * cs2 + t;
        csOut = cs;
        snOut = sn;
    }

    // Columns task*32 .. task*32+31 of the eigenvector rows through the rotation groups
    // g0..g1-1 of a sweep.
    void RotateVectors(const SweepRotations& list, int task, int g0, int g1) {
        const int col = task * VBlock;
        const int groups = static_cast<int>(list.pivots.size());
        for (int g = g0; g < g1; ++g) {
            const int begin = list.groupStart[g];
            const int end =
                g + 1 < groups ? list.groupStart[g + 1] : static_cast<int>(list.qs.size());
            k_.rotateColumnsBlock(v_.Row(0), static_cast<long long>(v_.Stride()), list.pivots[g],
                                  list.qs.data() + begin, list.cs.data() + begin,
                                  list.sn.data() + begin, end - begin, col);
        }
    }

    TPackedSymmetric& c_;
    TSquareRows& v_;
    int n_;
    const KernelSet& k_;
    std::vector<int> done_;          // passes of this sweep already replayed on each row
    std::vector<int> passRotations_; // rotations of each pass of this sweep
    std::vector<int> passStart_;     // where each pass's rotations begin in the sweep list
    const SweepRotations* passList_ = nullptr;
    TAlignedBuffer panel_, helperPanel_; // eight rows interleaved, for ReplayGroup
    // Place-indexed records of the passes in progress, one slot per pass of PassGroup.
    std::vector<double> slotCs_[PassesAtOnce], slotSn_[PassesAtOnce];
    std::vector<unsigned char> slotRot_[PassesAtOnce], slotTiles_[PassesAtOnce];
    SweepRotations lists_[2];
    PassState passes_[PassesAtOnce];            // the passes of PassGroup
    std::vector<double> squares_[PassesAtOnce]; // the trailing passes' squares
    // Shared with the helper thread.
    std::atomic<bool> sweepOpen_{false};
    std::atomic<int> passesDone_{1};           // passes 1..passesDone_-1 of the sweep are complete
    std::vector<std::atomic<int>> groupState_; // who replays each group of eight rows
    const SweepRotations* vList_ = nullptr;
    std::atomic<int> nextVBlock_{0};
    int vTasks_ = 0;
    int current_ = 0;
    TTaskTeam team_;
};

} // namespace

void TPackedSymmetric::Allocate(int n) {
    n_ = 0;
    data_.Allocate(Offset(n) + RowAlign);
    n_ = n;
}

void TPackedSymmetric::Free() {
    data_.Free();
    n_ = 0;
}

void TSquareRows::Allocate(int n) {
    n_ = 0;
    // One cache line beyond a whole number of blocks: rows a power of two apart would share
    // their cache sets and make loads wait on stores to other rows at the same page offset.
    stride_ = ((static_cast<std::size_t>(n) + RowAlign - 1) / RowAlign) * RowAlign + 8;
    data_.Allocate(stride_ * static_cast<std::size_t>(std::max(n, 1)));
    n_ = n;
}

void TSquareRows::Free() {
    data_.Free();
    n_ = 0;
    stride_ = 0;
}

void SetJacobiKernels(TJacobiKernels kernels) {
    forceBaseline.store(kernels == TJacobiKernels::Baseline, std::memory_order_relaxed);
}

bool JacobiUsesAvx2() {
#if defined(__x86_64__) && defined(__GNUC__)
    return &Kernels() == &avx2::kKernels;
#else
    return false;
#endif
}

namespace {

double OffDiagonalSquares(const TPackedSymmetric& c) {
    double s = 0.0;
    for (int p = 1; p < c.N(); ++p)
        for (int q = 0; q < p; ++q)
            s += c.Lower(p, q) * c.Lower(p, q);
    return s;
}

// Multiplies every element by 2^e, exactly (short of the ends of the range).
void ScaleByPowerOfTwo(TPackedSymmetric& c, int e) {
    for (int i = 0; i < c.N(); ++i)
        for (int j = 0; j <= i; ++j)
            c.Lower(i, j) = std::ldexp(c.Lower(i, j), e);
}

} // namespace

TJacobiStats JacobiSolve(TPackedSymmetric& c, TSquareRows& v, double eps,
                         const TSweepHook& afterSweep, const TStopPoll& stopRequested,
                         int maxSweeps) {
    const int n = c.N();
    TJacobiStats stats;
    v.Allocate(n);
    for (int i = 0; i < n; ++i)
        v.Row(i)[i] = 1.0;

    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= i; ++j) {
            const double a = std::fabs(c.Lower(i, j));
            if (!std::isfinite(a)) throw EMathem(MathemText::ValuesOverflow);
            largest = std::max(largest, a);
        }
    double s0 = OffDiagonalSquares(c);
    if (s0 == 0.0) throw EMathem(MathemText::ZeroMatrix);
    // Elements beyond about 1e154 overflow the sums of squares that steer the sweeps. Scaled
    // by a power of two, every rotation angle, threshold test and element comes out as in
    // unbounded arithmetic, only scaled.
    int scale = 0;
    if (!std::isfinite(s0)) {
        scale = std::ilogb(largest);
        ScaleByPowerOfTwo(c, -scale);
        s0 = OffDiagonalSquares(c);
    }

    double v0 = std::sqrt(s0) / n;
    const double threshold = v0 * eps;
    double level = v0;
    Solver solver(c, v);
    for (;;) {
        double s = solver.Sweep(level, stats.rotations, stopRequested);
        ++stats.sweeps;
        level = std::sqrt(s) / n;
        if (afterSweep) afterSweep(stats.sweeps);
        if (!(level >= threshold) || stats.sweeps >= maxSweeps) break;
    }
    solver.Finish();
    if (scale != 0) ScaleByPowerOfTwo(c, scale);
    return stats;
}

} // namespace marv
