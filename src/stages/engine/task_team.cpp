/*
 * Runs one numbered job at a time across a few worker threads and the thread that posted it. Post
 * packs the generation, the task count and the next task index into `state_` and wakes the
 * workers. Every thread claims indices by raising that word by compare-and-swap in Grab, runs the
 * claimed task and counts it in `done_`. HelpAndWait claims what is left, waits until `done_`
 * reaches `count_` and rethrows the first task exception. Workers spin, then block on `state_`
 * until a new generation appears. The destructor publishes QuitGeneration to end them.
 */
#include "stages/engine/task_team.h"

#include <algorithm>

namespace marv {
namespace {

// Generation 0xFFFF only tells workers to exit; Post wraps the generation before it can reach this
// value.
constexpr std::uint64_t QuitGeneration = 0xFFFF;
constexpr std::uint64_t FieldMask = 0xFFFFFF;
inline std::uint64_t GenOf(std::uint64_t s) {
    return s >> 48;
}
inline int CountOf(std::uint64_t s) {
    return static_cast<int>((s >> 24) & FieldMask);
}
inline int NextOf(std::uint64_t s) {
    return static_cast<int>(s & FieldMask);
}

inline void CpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

TTaskTeam::TTaskTeam(int workers) {
    if (workers < 0) {
        unsigned hw = std::thread::hardware_concurrency();
        // With 8 hardware threads this gives min(7, 3) = 3 workers, and with 2 it gives 1. With 1,
        // or when the count is unknown (0), there are no workers and HelpAndWait runs every task
        // inline.
        workers = hw > 1 ? static_cast<int>(std::min(hw - 1, 3u)) : 0;
    }
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { WorkerLoop(); });
}

TTaskTeam::~TTaskTeam() {
    // A job still pending is finished first, so all its tasks run before the workers quit; its
    // exception is dropped because a destructor must not throw.
    if (pending_) {
        try {
            HelpAndWait();
        } catch (...) {
        }
    }
    state_.store(QuitGeneration << 48, std::memory_order_release);
    state_.notify_all();
    for (auto& t : threads_)
        t.join();
}

void TTaskTeam::Post(std::function<void(int)> task, int count) {
    // A count outside 0..FieldMask (24 bits) becomes 0, giving a job with no tasks that
    // HelpAndWait ends at once.
    if (count < 0 || static_cast<std::uint64_t>(count) > FieldMask) count = 0;
    task_ = std::move(task);
    count_ = count;
    done_.store(0, std::memory_order_relaxed);
    failed_.store(false, std::memory_order_relaxed);
    error_ = nullptr;
    // The generation runs from 1 up to QuitGeneration - 1 and then back to 1, so it never equals
    // 0, the initial `seen` of a worker, or the quit value.
    gen_ = gen_ + 1 >= QuitGeneration ? 1 : gen_ + 1;
    pending_ = true;
    // The next-index field starts at 0, and this release store publishes `task_` and the reset
    // counters before any worker sees the new generation.
    state_.store((gen_ << 48) | (static_cast<std::uint64_t>(count) << 24),
                 std::memory_order_release);
    if (!threads_.empty()) state_.notify_all();
}

void TTaskTeam::Grab(std::uint64_t gen) {
    std::uint64_t s = state_.load(std::memory_order_acquire);
    for (;;) {
        if (GenOf(s) != gen) return;
        int index = NextOf(s);
        if (index >= CountOf(s)) return;
        // Adding 1 raises the low next-index field; it never carries into the count field, because
        // index < count <= FieldMask. On failure `s` is reloaded and every check repeats.
        if (!state_.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel,
                                          std::memory_order_acquire))
            continue;
        // After a failure the remaining claimed tasks are skipped but still counted, so the wait
        // still ends.
        if (!failed_.load(std::memory_order_relaxed)) {
            try {
                task_(index);
            } catch (...) {
                if (!failed_.exchange(true)) error_ = std::current_exception();
            }
        }
        done_.fetch_add(1, std::memory_order_acq_rel);
        s = state_.load(std::memory_order_acquire);
    }
}

void TTaskTeam::HelpAndWait() {
    if (!pending_) return;
    Grab(gen_);
    int spins = 0;
    // Spins with a pause for 4096 rounds and then yields, because workers may still be finishing
    // tasks they claimed.
    while (done_.load(std::memory_order_acquire) < count_) {
        if (++spins < 4096)
            CpuPause();
        else
            std::this_thread::yield();
    }
    pending_ = false;
    task_ = nullptr;
    if (error_) {
        auto e = error_;
        error_ = nullptr;
        std::rethrow_exception(e);
    }
}

void TTaskTeam::WorkerLoop() {
    std::uint64_t seen = 0;
    for (;;) {
        std::uint64_t s = state_.load(std::memory_order_acquire);
        int spins = 0;
        while (GenOf(s) == seen) {
            if (++spins < 20000) {
                CpuPause();
            } else {
                // After 20000 spins the worker blocks until `state_` differs from `s`, then spins
                // again.
                state_.wait(s, std::memory_order_acquire);
                spins = 0;
            }
            s = state_.load(std::memory_order_acquire);
        }
        seen = GenOf(s);
        if (seen == QuitGeneration) return;
        Grab(seen);
    }
}

} // namespace marv
