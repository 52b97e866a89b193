#pragma once
// Which stage commands the main window offers, and where Previous and Next lead: plain rules
// the main window only reads.
namespace marv {

struct TChainState {
    bool CanTransform = false;
    bool CanDecompose = false;
    bool CanReconstruct = false;
    bool CanForecast = false;

    void OpenStarted();          // nothing until a series is there
    void SeriesLoaded();         // transform and decompose
    void TransformationStarts(); // the decomposition no longer fits the series
    void TransformationDone();
    void DecompositionStarts();
    void DecompositionDone(); // reconstruct too
    void ReconstructionStarts();
    void ReconstructionDone(); // forecast too

    friend bool operator==(const TChainState&, const TChainState&) = default;
};

enum class ChainStep { Nothing, Activate, Open, Decompose, Reconstruct, Forecast };

struct TNextStep {
    ChainStep Step = ChainStep::Nothing;
    int Position = 0; // the entry to activate
};

// Next from the active position (0: no result window active) with count entries: the following
// entry, or at the end of the chain the command that extends it (the forecast only when it is
// offered).
TNextStep NextStep(int active, int count, const TChainState& state);
// Previous goes to active - 1 from position 2 on; 0 for nothing.
int PriorPosition(int active);

// Previous is enabled from position 2 on; Next before position 7 and wherever it leads
// somewhere (the forecast from 7, position 9 from 8).
bool PriorEnabled(int active);
bool NextEnabled(int active, int count, const TChainState& state);

} // namespace marv
