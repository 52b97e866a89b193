#pragma once
// The reconstruction stage: rebuilds the series from chosen principal components (and the
// mean the centring removed) and shows it with the current series over the residuals as
// result position 7.
#include "stages/series_set.h"
#include "stages/stage_abstract.h"
#include "stages/stage_params.h"

namespace marv {

class TStageReconst : public TStageAbstract {
public:
    using TStageAbstract::TStageAbstract;

    bool AskParameters() override;
    bool Compute() override;
    void ShowResults() override;

    // The components the next dialog starts with in its chosen list (once).
    void PreselectOnce(std::vector<int> components) { preselected_ = std::move(components); }

    const TSelectionFlags& Flags() const { return flags_; }
    void SetFlags(TSelectionFlags flags) { flags_ = std::move(flags); }

    const TSeriesSet& SourceReconSet() const { return sourceRecon_; }
    const TSeriesSet& ResidualSet() const { return residual_; }

private:
    TSelectionFlags flags_;
    std::vector<int> preselected_;
    TSeriesSet sourceRecon_, residual_;
};

// What the dialog offers after the last decomposition.
TComponentOffer ComponentOfferOf(const class TMathem& engine);

} // namespace marv
