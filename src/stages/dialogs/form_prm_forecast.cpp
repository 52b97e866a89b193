/*
 * Builds and runs the forecast dialog: a point-count spin box from 1 to MaxForecastPoints and two
 * numbered radio buttons for the method. Prepare writes a TForecastParams into the widgets and
 * Shown reads them back. Ask runs Prepare, the modal loop and Shown in that order, and returns
 * nothing on cancel.
 */
#include "stages/dialogs/form_prm_forecast.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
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

TFormPrmForecast::TFormPrmForecast(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    Label1 = new QLabel;
    SEd_CountPnt = new QSpinBox;
    SEd_CountPnt->setObjectName("SEd_CountPnt");
    // setValue clamps to this range, so a count of 0 in the parameters shows as 1.
    SEd_CountPnt->setRange(1, MaxForecastPoints);
    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(SEd_CountPnt);

    RGrp_Method = new QGroupBox;
    RGrp_Method->setObjectName("RGrp_Method");
    Method = new QButtonGroup(RGrp_Method);
    auto* methods = new QHBoxLayout(RGrp_Method); // two columns
    for (int i = 0; i < 2; ++i) {
        // Buttons are labelled 1 and 2 while their ids are 0 and 1, so the stored method is one
        // less than the number shown.
        auto* b = new QRadioButton(QString::number(i + 1));
        Method->addButton(b, i);
        methods->addWidget(b);
    }

    bOk = new QPushButton(QStringLiteral("OK"));
    bCancel = new QPushButton;
    bOk->setObjectName("bOk");
    bCancel->setObjectName("bCancel");
    bOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(count);
    layout->addWidget(RGrp_Method);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpContext(*this, HelpForecast);
    ApplyTexts();
    // Preparing with default parameters leaves one method button checked before the first Ask.
    Prepare(TForecastParams{});
}

void TFormPrmForecast::ApplyTexts() {
    setWindowTitle(LoadText(txt::ForecastParamsTitle));
    Label1->setText(LoadText(txt::ForecastPoints));
    RGrp_Method->setTitle(LoadText(txt::MethodGroup));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFormPrmForecast::Prepare(const TForecastParams& params) {
    SEd_CountPnt->setValue(params.Count);
    // Any method other than 1 checks the first button, so an out-of-range value falls back to
    // method 0 instead of leaving the group unchecked.
    Method->button(params.Method == 1 ? 1 : 0)->setChecked(true);
}

TForecastParams TFormPrmForecast::Shown() const {
    // checkedId is -1 when nothing is checked; like any id but 1, this maps to method 0.
    return TForecastParams{SEd_CountPnt->value(), Method->checkedId() == 1 ? 1 : 0};
}

std::optional<TForecastParams> TFormPrmForecast::Ask(const TForecastParams& params) {
    Prepare(params);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Shown();
}

} // namespace marv
