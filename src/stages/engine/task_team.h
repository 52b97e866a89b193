#pragma once
// A few worker threads that run the numbered tasks of one job together with the calling thread.
// The caller posts a job, goes on with its own work, then helps with what is left and waits.
// Used for the parts of the eigen solver and of the projections that split into independent
// pieces; it touches no other state.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace marv {

class TTaskTeam {
public:
    // workers < 0: one fewer than the processors (at most three); 0 runs every task inline.
    explicit TTaskTeam(int workers = -1);
    ~TTaskTeam();
    TTaskTeam(const TTaskTeam&) = delete;
    TTaskTeam& operator=(const TTaskTeam&) = delete;

    int Workers() const { return static_cast<int>(threads_.size()); }

    // Starts tasks 0..count-1 of task(i); the previous job must have been waited for.
    void Post(std::function<void(int)> task, int count);
    // Runs remaining tasks in the calling thread and returns once all are done. Rethrows the
    // first exception a task raised.
    void HelpAndWait();
    // Post and HelpAndWait in one call.
    void Run(std::function<void(int)> task, int count) {
        Post(std::move(task), count);
        HelpAndWait();
    }

private:
    void WorkerLoop();
    // Runs tasks of generation gen while any are left.
    void Grab(std::uint64_t gen);

    std::vector<std::thread> threads_;
    std::function<void(int)> task_;
    int count_ = 0;
    // Generation (16 bits), task count (24 bits) and next task index (24 bits) in one word, so
    // that a worker always sees a consistent job.
    std::atomic<std::uint64_t> state_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> failed_{false};
    std::exception_ptr error_;
    std::uint64_t gen_ = 0;
    bool pending_ = false;
};

} // namespace marv
