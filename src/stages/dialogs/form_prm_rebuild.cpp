/*
 * Builds and runs the transformation dialog. It has two tab pages, a cut (first, last, step) and a
 * linear map with coefficients A and B, plus a button that asks for a return to the source series.
 * Ask calls Prepare to size the spin boxes for the series and reset request_, then runs the modal
 * loop. accept validates the cut and both numbers and only then writes a Transform request. The
 * source button writes ReturnToSource and closes with ResultIgnore, which Ask also treats as an
 * answer.
 */
#include "stages/dialogs/form_prm_rebuild.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "stages/dialogs/stage_help.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace marv {

TFormPrmRebuild::TFormPrmRebuild(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    TabbedNotebook = new QTabWidget(this);
    auto* cut = new QWidget;
    auto* cutForm = new QFormLayout(cut);
    Lab_Beg = new QLabel;
    Lab_End = new QLabel;
    Lab_Stp = new QLabel;
    SpEd_Beg = new QSpinBox;
    SpEd_End = new QSpinBox;
    SpEd_Stp = new QSpinBox;
    SpEd_Beg->setObjectName("SpEd_Beg");
    SpEd_End->setObjectName("SpEd_End");
    SpEd_Stp->setObjectName("SpEd_Stp");
    cutForm->addRow(Lab_Beg, SpEd_Beg);
    cutForm->addRow(Lab_End, SpEd_End);
    cutForm->addRow(Lab_Stp, SpEd_Stp);
    TabbedNotebook->addTab(cut, QString());

    auto* linear = new QWidget;
    auto* linearForm = new QFormLayout(linear);
    Lab_Help = new QLabel;
    Ed_A = new QLineEdit;
    Ed_B = new QLineEdit;
    Ed_A->setObjectName("Ed_A");
    Ed_B->setObjectName("Ed_B");
    linearForm->addRow(Lab_Help);
    linearForm->addRow(QStringLiteral("A :"), Ed_A);
    linearForm->addRow(QStringLiteral("B :"), Ed_B);
    TabbedNotebook->addTab(linear, QString());

    bOk = new QPushButton(QStringLiteral("Ok"), this);
    bCancel = new QPushButton(this);
    bDuplSour = new QPushButton(this);
    bOk->setObjectName("bOk");
    bCancel->setObjectName("bCancel");
    bDuplSour->setObjectName("bDuplSour");
    bOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bDuplSour);
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bOk, &QPushButton::clicked, this, &TFormPrmRebuild::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing with done skips accept's checks. Ask recognises ResultIgnore and returns request_,
    // where only Choice differs from the initial request.
    connect(bDuplSour, &QPushButton::clicked, this, [this] {
        request_.Choice = TTransformRequest::ReturnToSource;
        done(ResultIgnore);
    });
    SetHelpContext(*this, HelpTransformation);
    ApplyTexts();
}

void TFormPrmRebuild::ApplyTexts() {
    setWindowTitle(LoadText(txt::TransformParamsTitle));
    TabbedNotebook->setTabText(0, LoadText(txt::CutPage));
    TabbedNotebook->setTabText(1, LoadText(txt::LinearPage));
    Lab_Beg->setText(LoadText(txt::FromLabel));
    Lab_End->setText(LoadText(txt::ToLabel));
    Lab_Stp->setText(LoadText(txt::StepLabel));
    Lab_Help->setText(LoadText(txt::LinearHelp));
    bCancel->setText(LoadText(txt::Cancel));
    bDuplSour->setText(LoadText(txt::SourceButton));
    bDuplSour->setToolTip(LoadText(txt::SourceButtonHint));
}

void TFormPrmRebuild::Prepare(int n) {
    // For n points: first 1 to n-1, last 2 to n, step 1 to n-1. With n = 10, the fields start at
    // 1, 10 and 1, the whole series. A and B reset to 1 and 0.
    SpEd_Beg->setRange(1, n - 1);
    SpEd_Beg->setValue(1);
    SpEd_End->setRange(2, n);
    SpEd_End->setValue(n);
    SpEd_Stp->setRange(1, n - 1);
    SpEd_Stp->setValue(1);
    Ed_A->setText(QStringLiteral("1"));
    Ed_B->setText(QStringLiteral("0"));
    TabbedNotebook->setCurrentIndex(0);
    // request_ is reset on each run, so nothing from an earlier run reaches Ask's result.
    request_ = InitialTransformRequest(n);
}

std::optional<double> TFormPrmRebuild::ReadNumber(QLineEdit* edit) {
    QString text = edit->text().trimmed();
    bool ok = false;
    // The text is parsed as is first; if that fails, commas become points and it is parsed again,
    // so "2,5" reads as 2.5. Infinite or NaN results are rejected like unparsable text.
    double value = text.toDouble(&ok);
    if (!ok) value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && std::isfinite(value)) return value;
    // The error shows the untrimmed text; the linear page is brought forward and the faulty edit
    // focused.
    ShowError(LoadText(txt::NumberIsWrong) + edit->text());
    TabbedNotebook->setCurrentIndex(1);
    edit->setFocus();
    return std::nullopt;
}

void TFormPrmRebuild::accept() {
    const int first = SpEd_Beg->value(), last = SpEd_End->value(), step = SpEd_Stp->value();
    // Returning without calling QDialog::accept is what keeps the dialog open, here on the cut
    // page with focus on the first field.
    if (!CutKeepsEnoughPoints(first, last, step)) {
        ShowError(LoadText(txt::TooFewPoints));
        TabbedNotebook->setCurrentIndex(0);
        SpEd_Beg->setFocus();
        return;
    }
    // A is read before B, so only the first faulty edit is reported.
    const std::optional<double> a = ReadNumber(Ed_A);
    if (!a) return;
    const std::optional<double> b = ReadNumber(Ed_B);
    if (!b) return;
    request_ = TTransformRequest{TTransformRequest::Transform, first, last, step, *a, *b};
    QDialog::accept();
}

std::optional<TTransformRequest> TFormPrmRebuild::Ask(int seriesLength) {
    Prepare(seriesLength);
    const int result = exec();
    if (result == QDialog::Accepted || result == ResultIgnore) return request_;
    return std::nullopt;
}

} // namespace marv
