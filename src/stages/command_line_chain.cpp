/*
 * Turns checked command-line options into preset dialog answers and runs the chain with them,
 * splitting the run around the grouping when the options ask for it.
 */
#include "stages/command_line_chain.h"

#include "shell/core/ui_services.h"
#include "stages/analysis_chain.h"
#include "stages/grouping_command.h"

namespace marv {

std::optional<TPresetStageDialogs> PresetFromOptions(const cli::CliOptions& o, int seriesLength,
                                                     QString& error) {
    const std::optional<cli::ChainPlan> plan = cli::PlanChain(o, seriesLength, error);
    if (!plan) return std::nullopt;
    TPresetStageDialogs preset;
    TDecompParams d;
    d.SeriesLength = seriesLength;
    d.Lag = o.lag;
    d.Components = plan->components;
    d.Centering = o.centering;
    d.Normalize = o.normalize;
    d.Precision = o.precision;
    d.Fast = o.fast;
    preset.Decomposition = d;
    if (!o.reconstruct.isEmpty() || o.mean) preset.Reconstruction = plan->flags;
    // The method option is shifted down by one for the forecast parameters; a forecast of zero or
    // fewer points sets no forecast.
    if (o.forecast > 0) preset.Forecast = TForecastParams{o.forecast, o.method - 1};
    return preset;
}

bool RunChainFromOptions(TAnalysisChain& chain, const cli::CliOptions& options, int seriesLength,
                         QString& error, std::optional<TGroupingAid>* grouping) {
    std::optional<TPresetStageDialogs> preset = PresetFromOptions(options, seriesLength, error);
    if (!preset) return false;
    // error is cleared once the options fit, so a later false with an empty error means a stage
    // failed or was stopped.
    error.clear();
    const bool reconstruct = preset->Reconstruction.has_value();
    const bool forecast = preset->Forecast.has_value();
    if (!cli::NeedsGrouping(options)) return chain.RunPreset(*preset, reconstruct, forecast);

    // With grouping, only the decomposition runs first; the grouping is computed from its result,
    // and the suggested trend and season components are added to the reconstruction flags before
    // the rest of the chain continues.
    if (!chain.RunPreset(*preset, false, false)) return false;
    const std::optional<TGroupingAid> aid = ComputeGrouping(chain.Engine(), chain.Report());
    if (!aid) return false; // its message has been shown
    if (grouping) *grouping = aid;
    const auto list = cli::ParseReconstructList(options.reconstruct);
    if (reconstruct && list) {
        QString notFound;
        if (!AddSuggestedComponents(*aid, list->trend, list->season, *preset->Reconstruction,
                                    notFound)) {
            ShowError(notFound);
            return false;
        }
    }
    return chain.ContinuePreset(*preset, reconstruct, forecast);
}

} // namespace marv
