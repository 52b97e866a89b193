#pragma once
// The transformation stage: cuts the current series, maps it linearly or returns it to the
// series as loaded, and shows the current series as result position 1.
#include "stages/series_set.h"
#include "stages/stage_abstract.h"
#include "stages/stage_params.h"
#include "stages/transform_composite.h"

namespace marv {

class TStageRebuild : public TStageAbstract {
public:
    using TStageAbstract::TStageAbstract;

    bool AskParameters() override;
    bool Compute() override;
    // Also called alone after a load, to show the loaded series.
    void ShowResults() override;

    const TTransformComposite& Composite() const { return composite_; }
    const TSeriesSet& TimeSet() const { return timeSet_; }

private:
    // "  Length: 90 points;  Minimum : 1.5;  Maximum: 9.0." for the current series.
    QString InformationLine() const;

    TTransformRequest request_;
    TTransformComposite composite_;
    TSeriesSet timeSet_;
};

} // namespace marv
