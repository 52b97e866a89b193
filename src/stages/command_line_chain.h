#pragma once
// The program started with a data file and the chain's options: the stages run as if their
// dialogs had been confirmed with the options' values, checked as marvolenti-cli checks them.
#include "cli/cli_options.h"
#include "stages/engine/grouping_aid.h"
#include "stages/preset_stage_dialogs.h"

namespace marv {

class TAnalysisChain;

// The dialog answers for a series of seriesLength points, or nothing with error set.
std::optional<TPresetStageDialogs> PresetFromOptions(const cli::CliOptions& options,
                                                     int seriesLength, QString& error);

// Runs the decomposition, and the reconstruction and the forecast when the options ask for
// them, on the loaded series. False with error set when an option does not fit the series;
// false with error empty when a stage failed or was stopped (its message has been shown).
// When the options ask for the grouping of the components (--reconstruct trend or season,
// --wcorr, --suggest), it is computed after the decomposition, reported, handed out through
// grouping, and its trend and harmonic pairs join the reconstruction as asked.
bool RunChainFromOptions(TAnalysisChain& chain, const cli::CliOptions& options, int seriesLength,
                         QString& error, std::optional<TGroupingAid>* grouping = nullptr);

} // namespace marv
