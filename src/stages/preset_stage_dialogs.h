#pragma once
// Stage dialogs answered from values: the chain runs as if each dialog had been confirmed with
// them (the program's command line), and tests script the stages without a modal loop. A value
// left empty answers as a cancelled dialog.
#include "stages/stage_dialogs.h"

namespace marv {

class TPresetStageDialogs : public IStageDialogs {
public:
    std::optional<TTransformRequest> Transformation;
    std::optional<TDecompParams> Decomposition; // its SeriesLength is taken from the show
    std::optional<TSelectionFlags> Reconstruction;
    std::optional<TForecastParams> Forecast;

    // What the stages offered at their last show.
    int LastSeriesLength = 0;
    std::optional<TDecompParams> LastDecompShown;
    std::optional<TComponentOffer> LastOffer;
    std::optional<TForecastParams> LastForecastShown;

    std::optional<TTransformRequest> AskTransformation(int seriesLength) override {
        LastSeriesLength = seriesLength;
        return Transformation;
    }
    std::optional<TDecompParams> AskDecomposition(const TDecompParams& params) override {
        LastDecompShown = params;
        if (!Decomposition) return std::nullopt;
        TDecompParams answer = *Decomposition;
        answer.SeriesLength = params.SeriesLength;
        return answer;
    }
    std::optional<TSelectionFlags> AskReconstruction(const TComponentOffer& offer) override {
        LastOffer = offer;
        return Reconstruction;
    }
    std::optional<TForecastParams> AskForecast(const TForecastParams& params) override {
        LastForecastShown = params;
        return Forecast;
    }
};

} // namespace marv
