/*
 * Builds and runs the decomposition dialog. It holds a lag spin box, centring and normalisation
 * radio groups, and a button that opens TFormParConstrAdd for the method, precision and component
 * count. Ask calls Prepare to copy the given parameters into params_ and the widgets, runs the
 * modal loop, and on acceptance returns params_, which accept fills from the widgets. params_ is
 * the shared state. Every lag change recomputes its component count with MaxComponents, and
 * AskAdditional overwrites precision, count and method only when the hook reports confirmation.
 */
#include "stages/dialogs/form_prm_constrn.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/form_par_constr_add.h"
#include "stages/dialogs/stage_help.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace marv {
namespace {

// The lag field: at most three typed digits, while the arrows reach the whole range.
class LagSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Typed text longer than three characters is refused unless it equals the current value's
    // text. A value above 999 reached with the arrows therefore still validates: with value 1200,
    // "1200" passes, while typing "1201" is Invalid. Shorter text goes through the normal range
    // check.
    QValidator::State validate(QString& input, int& pos) const override {
        if (input.size() > 3 && input != textFromValue(value())) return QValidator::Invalid;
        return QSpinBox::validate(input, pos);
    }
};

// Stacks items radio buttons vertically in a new group box and registers button i under id i, so
// checkedId and button(i) map straight to the stored value. The QButtonGroup is handed back
// through group and is parented to the box.
QGroupBox* RadioGroup(QWidget* parent, QButtonGroup*& group, int items, const char* name) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < items; ++i) {
        auto* b = new QRadioButton(box);
        group->addButton(b, i);
        layout->addWidget(b);
    }
    layout->addStretch();
    return box;
}

} // namespace

TFormPrmConstrn::TFormPrmConstrn(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    Label1 = new QLabel;
    SpEd_MrvLen = new LagSpinBox;
    SpEd_MrvLen->setObjectName("SpEd_MrvLen");
    SpEd_MrvLen->setMinimum(MinLag);
    auto* lag = new QHBoxLayout;
    lag->addWidget(Label1);
    lag->addWidget(SpEd_MrvLen);

    // Centr ids 0 to 2 and Norm ids 0 to 1 are exactly the values Prepare checks and accept reads
    // back.
    RGrp_Centr = RadioGroup(this, Centr, 3, "RGrp_Centr");
    RGrp_Norm = RadioGroup(this, Norm, 2, "RGrp_Norm");
    auto* groups = new QHBoxLayout;
    groups->addWidget(RGrp_Centr);
    groups->addWidget(RGrp_Norm);

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bAdd = new QPushButton(this);
    bOk->setObjectName("bOk");
    bCancel->setObjectName("bCancel");
    bAdd->setObjectName("bAdd");
    bOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bAdd);
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lag);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The additional dialog is created once as a child. The default hook shows it modally and
    // reports acceptance; replacing AdditionalHook skips the modal loop.
    additional_ = new TFormParConstrAdd(this);
    AdditionalHook = [](TFormParConstrAdd& dialog) { return dialog.exec() == QDialog::Accepted; };

    // Every lag change, arrow steps included, resets params_.Components to the maximum for the new
    // lag and current method, so a count chosen earlier in the additional dialog is dropped.
    connect(SpEd_MrvLen, &QSpinBox::valueChanged, this, [this](int v) { LagChanged(v); });
    connect(bOk, &QPushButton::clicked, this, &TFormPrmConstrn::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bAdd, &QPushButton::clicked, this, [this] { AskAdditional(); });
    SetHelpContext(*this, HelpDecomposition);
    ApplyTexts();
}

void TFormPrmConstrn::ApplyTexts() {
    setWindowTitle(LoadText(txt::DecompParamsTitle));
    Label1->setText(LoadText(txt::LagLabel));
    RGrp_Centr->setTitle(LoadText(txt::CenterGroup));
    RGrp_Norm->setTitle(LoadText(txt::NormalizeGroup));
    // Centr button i gets the i-th word (0 No, 1 Yes, 2 Twice), matching the centring value stored
    // as its id.
    const int centring[] = {txt::No, txt::Yes, txt::Twice};
    for (int i = 0; i < 3; ++i)
        Centr->button(i)->setText(LoadText(centring[i]));
    Norm->button(0)->setText(LoadText(txt::No));
    Norm->button(1)->setText(LoadText(txt::Yes));
    bCancel->setText(LoadText(txt::Cancel));
    bAdd->setText(LoadText(txt::InAdditionButton));
    additional_->ApplyTexts();
}

void TFormPrmConstrn::Prepare(const TDecompParams& params) {
    params_ = params;
    {
        // Signals are blocked so that setting the range and value does not run LagChanged and
        // overwrite the component count passed in params.
        const QSignalBlocker block(SpEd_MrvLen);
        // The maximum is one below the series length but never below MinLag, so the range stays
        // valid for short series; 100 points allow lags up to 99.
        SpEd_MrvLen->setMaximum(std::max(MinLag, params.SeriesLength - 1));
        SpEd_MrvLen->setValue(params.Lag);
    }
    // params.Centering is used directly as a button id, so it must be 0, 1 or 2; any true
    // Normalize checks the Yes button.
    Centr->button(params.Centering)->setChecked(true);
    Norm->button(params.Normalize ? 1 : 0)->setChecked(true);
}

void TFormPrmConstrn::LagChanged(int lag) {
    params_.Lag = lag;
    params_.Components = MaxComponents(lag, params_.SeriesLength, params_.Fast);
}

void TFormPrmConstrn::AskAdditional() {
    // Both maxima are computed for the lag on screen, one for the exact and one for the fast
    // method, so the additional dialog can switch between them.
    params_.Lag = SpEd_MrvLen->value();
    additional_->Prepare(MaxComponents(params_.Lag, params_.SeriesLength, false),
                         MaxComponents(params_.Lag, params_.SeriesLength, true), params_.Components,
                         params_.Precision, params_.Fast);
    // On cancel params_ keeps its previous precision, count and method.
    if (!AdditionalHook(*additional_)) return;
    params_.Precision = additional_->Precision();
    params_.Components = additional_->Components();
    params_.Fast = additional_->Fast();
}

// Only lag, centring and normalisation are read here; precision, count and method already sit in
// params_.
void TFormPrmConstrn::accept() {
    params_.Lag = SpEd_MrvLen->value();
    params_.Centering = Centr->checkedId();
    params_.Normalize = Norm->checkedId() == 1;
    QDialog::accept();
}

std::optional<TDecompParams> TFormPrmConstrn::Ask(const TDecompParams& params) {
    Prepare(params);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return params_;
}

} // namespace marv
