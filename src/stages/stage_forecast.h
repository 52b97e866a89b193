#pragma once
// The forecast stage: continues the reconstructed series by a linear recurrence and shows the
// forecast with the series as loaded (position 8) and the pseudo-reconstruction (position 9).
#include "stages/series_set.h"
#include "stages/stage_abstract.h"
#include "stages/stage_params.h"

namespace marv {

class TStageForecast : public TStageAbstract {
public:
    using TStageAbstract::TStageAbstract;

    bool AskParameters() override;
    bool Compute() override;
    void ShowResults() override;

    const TForecastParams& Params() const { return params_; }
    void SetParams(const TForecastParams& params) { params_ = params; }

    const TSeriesSet& ForecastSet() const { return forecast_; }
    const TSeriesSet& PseudoSet() const { return pseudo_; }

private:
    TForecastParams params_;
    TSeriesSet forecast_, pseudo_;
};

} // namespace marv
