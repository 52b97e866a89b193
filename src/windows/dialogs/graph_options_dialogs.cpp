/*
 * Holds one instance of each graph options dialog, built once in the constructor, and sends each
 * edit request to the matching dialog through EditWith. Every dialog gets the same font chooser by
 * reference: either the caller's or, when none is given, one owned here. ownFonts_ is declared
 * before the dialogs, so it is destroyed after them and outlives every reference to it.
 */
#include "graph_options_dialogs.h"

#include "windows/dialogs/font_chooser.h"
#include "windows/dialogs/form_opt_multi_grph.h"
#include "windows/dialogs/graph_options_form.h"

namespace marv {
namespace {

// Shows the dialog on a copy of the record; the record takes the copy only after OK.
template <class Dialog, class Record> bool EditWith(Dialog& dialog, Record& record) {
    // Loading before exec makes each showing start from the caller's current values. On Cancel the
    // caller's record is left untouched and false is returned.
    dialog.Load(record);
    if (dialog.exec() != QDialog::Accepted) return false;
    record = dialog.Options();
    return true;
}

} // namespace

TGraphOptionsDialogs::TGraphOptionsDialogs(IFontChooser* fonts) {
    // With no chooser supplied, an owned one is made and every dialog below is bound to it.
    if (!fonts) {
        ownFonts_ = std::make_unique<TFontChooser>();
        fonts = ownFonts_.get();
    }
    single_ = std::make_unique<TFormOptSingleGr>(*fonts);
    lines_ = std::make_unique<TFormOptGrph1D>(*fonts);
    phases_ = std::make_unique<TFormOptGrph2D>(*fonts);
    multi_ = std::make_unique<TFormOptMultiGrph>(*fonts);
}

TGraphOptionsDialogs::~TGraphOptionsDialogs() = default;

bool TGraphOptionsDialogs::EditSingleGraph(TGraphOptions& options) {
    return EditWith(*single_, options);
}

bool TGraphOptionsDialogs::EditGraph1D(TGraphOptions& options) {
    return EditWith(*lines_, options);
}

bool TGraphOptionsDialogs::EditGraph2D(TGraphOptions& options) {
    return EditWith(*phases_, options);
}

bool TGraphOptionsDialogs::EditMultiGraph(TMultiOptions& options, const QString& caption) {
    // Only the multigraph dialog takes its caption per call; the other three keep the caption
    // fixed at construction.
    multi_->setWindowTitle(caption);
    return EditWith(*multi_, options);
}

void TGraphOptionsDialogs::SetParent(QWidget* parent) {
    // ownFonts_ may be null, hence the check. Passing the current windowFlags keeps each dialog a
    // separate window instead of turning it into a child widget of parent.
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             ownFonts_.get(), single_.get(), lines_.get(), phases_.get(), multi_.get()})
        if (dialog) dialog->setParent(parent, dialog->windowFlags());
}

void TGraphOptionsDialogs::ApplyTexts() {
    // A chooser supplied by the caller is not refreshed here; only the owned one is.
    if (ownFonts_) ownFonts_->ApplyTexts();
    single_->ApplyTexts();
    lines_->ApplyTexts();
    phases_->ApplyTexts();
    multi_->ApplyTexts();
}

void TGraphOptionsDialogs::SetInterfaceFont(const TFontRec& rec) {
    if (ownFonts_) ownFonts_->SetInterfaceFont(rec);
    single_->SetInterfaceFont(rec);
    lines_->SetInterfaceFont(rec);
    phases_->SetInterfaceFont(rec);
    multi_->SetInterfaceFont(rec);
}

} // namespace marv
