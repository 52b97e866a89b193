/*
 * Creates the four stage dialogs once as children of parent and forwards each Ask call of
 * IStageDialogs to the matching dialog. ApplyTexts and SetInterfaceFont fan out to all of them.
 * The font also reaches the additional decomposition dialog through Constrn's Additional, because
 * it is owned by that dialog rather than held here.
 */
#include "stages/dialogs/stage_dialogs_qt.h"

#include "shell/dialogs/interface_font.h"
#include "stages/dialogs/form_par_constr_add.h"
#include "stages/dialogs/form_prm_constrn.h"
#include "stages/dialogs/form_prm_forecast.h"
#include "stages/dialogs/form_prm_rebuild.h"
#include "stages/dialogs/form_prm_reconst.h"

namespace marv {

// The pointers are never deleted here; parent destroys the dialogs.
TStageDialogsQt::TStageDialogsQt(QWidget* parent)
    : rebuild_(new TFormPrmRebuild(parent)), constrn_(new TFormPrmConstrn(parent)),
      reconst_(new TFormPrmReconst(parent)), forecast_(new TFormPrmForecast(parent)) {}

std::optional<TTransformRequest> TStageDialogsQt::AskTransformation(int seriesLength) {
    return rebuild_->Ask(seriesLength);
}

std::optional<TDecompParams> TStageDialogsQt::AskDecomposition(const TDecompParams& params) {
    return constrn_->Ask(params);
}

std::optional<TSelectionFlags> TStageDialogsQt::AskReconstruction(const TComponentOffer& offer) {
    return reconst_->Ask(offer);
}

std::optional<TForecastParams> TStageDialogsQt::AskForecast(const TForecastParams& params) {
    return forecast_->Ask(params);
}

void TStageDialogsQt::ApplyTexts() {
    rebuild_->ApplyTexts();
    constrn_->ApplyTexts();
    reconst_->ApplyTexts();
    forecast_->ApplyTexts();
}

void TStageDialogsQt::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*rebuild_, rec);
    ApplyInterfaceFont(*constrn_, rec);
    ApplyInterfaceFont(constrn_->Additional(), rec);
    ApplyInterfaceFont(*reconst_, rec);
    ApplyInterfaceFont(*forecast_, rec);
}

} // namespace marv
