/*
 * Sets the four command flags as the chain moves through open, load, transformation, decomposition
 * and reconstruction, and works out where Previous and Next lead from the active position and the
 * number of entries.
 */
#include "stages/chain_state.h"

#include "stages/result_list.h"

namespace marv {

void TChainState::OpenStarted() {
    *this = TChainState{};
}

void TChainState::SeriesLoaded() {
    *this = TChainState{true, true, false, false};
}

void TChainState::TransformationStarts() {
    CanReconstruct = false;
    CanForecast = false;
}

void TChainState::TransformationDone() {
    *this = TChainState{true, true, false, false};
}

// Starting a decomposition withdraws the reconstruction and the forecast but keeps transform and
// decompose, the same flags as after a load.
void TChainState::DecompositionStarts() {
    *this = TChainState{true, true, false, false};
}

void TChainState::DecompositionDone() {
    *this = TChainState{true, true, true, false};
}

void TChainState::ReconstructionStarts() {
    CanForecast = false;
}

void TChainState::ReconstructionDone() {
    CanForecast = true;
}

TNextStep NextStep(int active, int count, const TChainState& state) {
    // Positions at or past MaxResults lead nowhere; before the last entry Next activates the
    // following one, e.g. active 3 of 5 entries gives Activate 4.
    if (active >= MaxResults) return {};
    if (active != count) return {ChainStep::Activate, active + 1};
    switch (active) {
    case 0:
        return {ChainStep::Open, 0};
    case PosTimeSeries:
        return {ChainStep::Decompose, 0};
    case PosComponents:
        return {ChainStep::Reconstruct, 0};
    case PosReconstruction:
        return state.CanForecast ? TNextStep{ChainStep::Forecast, 0} : TNextStep{};
    default:
        return {};
    }
}

int PriorPosition(int active) {
    return active > 1 ? active - 1 : 0;
}

bool PriorEnabled(int active) {
    return active > 1;
}

bool NextEnabled(int active, int count, const TChainState& state) {
    return active < PosReconstruction || NextStep(active, count, state).Step != ChainStep::Nothing;
}

} // namespace marv
