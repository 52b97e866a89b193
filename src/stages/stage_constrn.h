#pragma once
// The decomposition stage: decomposes the current series by the engine and shows the moments,
// the eigenvalue shares, the eigenvalues, the eigenvectors and the principal components as
// result positions 2 to 6.
#include "stages/series_set.h"
#include "stages/stage_abstract.h"
#include "stages/stage_params.h"

namespace marv {

class TStageConstrn : public TStageAbstract {
public:
    using TStageAbstract::TStageAbstract;

    bool AskParameters() override;
    bool Compute() override;
    void ShowResults() override;

    // The values of the last confirmed dialog.
    const TDecompParams& Params() const { return params_; }
    void SetParams(const TDecompParams& params) { params_ = params; }
    // The normalisation the last decomposition finally used.
    bool NormDone() const { return normDone_; }

    const TSeriesSet& MomentSet() const { return moment_; }
    const TSeriesSet& CovFunctionSet() const { return covFunction_; }
    const TSeriesSet& PercentSet() const { return percent_; }
    const TSeriesSet& EigenvalueSet() const { return eigenvalue_; }
    const TSeriesSet& EigenvectorSet() const { return eigenvector_; }
    const TSeriesSet& ComponentSet() const { return component_; }

private:
    TDecompParams params_;
    bool normDone_ = false;
    TSeriesSet moment_, covFunction_, percent_, eigenvalue_, eigenvector_, component_;
};

} // namespace marv
