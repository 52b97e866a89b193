#pragma once
// The parameter dialogs of the four stages as the stages see them: each takes the values to
// show and returns the confirmed ones, or nothing when the user cancelled. The program shows
// its modal dialogs behind this; tests and the command line answer from values.
#include "stages/stage_params.h"

#include <optional>

namespace marv {

class IStageDialogs {
public:
    virtual ~IStageDialogs() = default;
    // The dialog starts from the whole series of seriesLength points; it refuses a cut that
    // leaves fewer than three points and a linear A or B that is not a number.
    virtual std::optional<TTransformRequest> AskTransformation(int seriesLength) = 0;
    // params comes prepared (PrepareDecompParams): the lag shown, the components proposed.
    virtual std::optional<TDecompParams> AskDecomposition(const TDecompParams& params) = 0;
    // Nothing also when the user confirmed an empty choice.
    virtual std::optional<TSelectionFlags> AskReconstruction(const TComponentOffer& offer) = 0;
    virtual std::optional<TForecastParams> AskForecast(const TForecastParams& params) = 0;
};

} // namespace marv
