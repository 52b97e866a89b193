#include "stages/command_line_chain.h"

#include "stages/analysis_chain.h"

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
    preset.Decomposition = d;
    if (!o.reconstruct.isEmpty() || o.mean) preset.Reconstruction = plan->flags;
    if (o.forecast > 0) preset.Forecast = TForecastParams{o.forecast, o.method - 1};
    return preset;
}

bool RunChainFromOptions(TAnalysisChain& chain, const cli::CliOptions& options, int seriesLength,
                         QString& error) {
    std::optional<TPresetStageDialogs> preset = PresetFromOptions(options, seriesLength, error);
    if (!preset) return false;
    error.clear();
    return chain.RunPreset(*preset, preset->Reconstruction.has_value(),
                           preset->Forecast.has_value());
}

} // namespace marv
