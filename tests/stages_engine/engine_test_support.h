#pragma once
// Shared helpers of the engine tests: example data, direct (slow, obvious) formulas to compare
// the engine against, and progress objects.
#include "shell/core/ui_services.h"

#include <string>
#include <vector>

namespace marv::test {

// The source tree: MARV_SOURCE_DIR, else the tree this test was built from.
std::string SourceDir();

// The numbers of an example data file (lines starting with % or # skipped).
std::vector<double> ExampleSeries(const std::string& name);

// The lag-covariance matrix straight from its definition, in long double (L x L, row-major).
std::vector<double> DirectCovariance(const std::vector<double>& x, int lag, int centering,
                                     bool normalize);

// A plain progress that records the gauge and never stops.
class RecordingProgress : public IProgress {
public:
    void Step(int percent) override { positions.push_back(current = percent); }
    int Current() const override { return current; }
    bool StopRequested() const override { return false; }
    std::vector<int> positions;
    int current = 0;
};

// Confirms Stop after the given number of polls of StopRequested (Step then throws too).
class StopAfterPolls : public IProgress {
public:
    explicit StopAfterPolls(int polls) : polls_(polls) {}
    void Step(int percent) override;
    int Current() const override { return current_; }
    bool StopRequested() const override { return ++seen_ > polls_; }

private:
    int polls_;
    mutable int seen_ = 0;
    int current_ = 0;
};

} // namespace marv::test
