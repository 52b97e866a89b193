#pragma once
// The stage dialogs of the program: each shown modally over the main window, created once and
// reused for the whole run. The parent owns the dialogs.
#include "shell/core/font_rec.h"
#include "stages/stage_dialogs.h"

class QWidget;

namespace marv {

class TFormPrmRebuild;
class TFormPrmConstrn;
class TFormPrmReconst;
class TFormPrmForecast;

class TStageDialogsQt : public IStageDialogs {
public:
    explicit TStageDialogsQt(QWidget* parent);

    std::optional<TTransformRequest> AskTransformation(int seriesLength) override;
    std::optional<TDecompParams> AskDecomposition(const TDecompParams& params) override;
    std::optional<TSelectionFlags> AskReconstruction(const TComponentOffer& offer) override;
    std::optional<TForecastParams> AskForecast(const TForecastParams& params) override;

    // The texts of the language in force, and the program's dialog font.
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    TFormPrmRebuild& Rebuild() { return *rebuild_; }
    TFormPrmConstrn& Constrn() { return *constrn_; }
    TFormPrmReconst& Reconst() { return *reconst_; }
    TFormPrmForecast& Forecast() { return *forecast_; }

private:
    TFormPrmRebuild* rebuild_;
    TFormPrmConstrn* constrn_;
    TFormPrmReconst* reconst_;
    TFormPrmForecast* forecast_;
};

} // namespace marv
