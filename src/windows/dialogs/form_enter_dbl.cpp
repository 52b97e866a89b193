/*
 * Asks for two different series numbers for the multigraphics window. AskPair limits both spin
 * boxes to the series count and runs the dialog modally. It returns a pair only when accept lets
 * the dialog close. accept refuses equal numbers with an error and otherwise stores them with the
 * smaller first. The spin values stay between calls, so the next opening shows the last choice as
 * far as it fits the new limit.
 */
#include "form_enter_dbl.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace marv {
namespace {
constexpr int kHelpTopic = 50; // the multigraphics window's page
// The four-digit cap on either number, and the range both boxes start with before SetLimit narrows
// it.
constexpr int kMostSeries = 9999;
} // namespace

TFormEnterDbl::TFormEnterDbl(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormEnterDbl"));
    SEd_F1 = new QSpinBox(this);
    SEd_F2 = new QSpinBox(this);
    SEd_F1->setObjectName(QStringLiteral("SEd_F1"));
    SEd_F2->setObjectName(QStringLiteral("SEd_F2"));
    for (QSpinBox* spin : {SEd_F1, SEd_F2}) {
        spin->setRange(1, kMostSeries);
        spin->setMinimumWidth(80);
    }
    // Starting at 1 and 2 means OK can be pressed at once without the error about equal numbers.
    SEd_F1->setValue(1);
    SEd_F2->setValue(2);
    label1_ = new QLabel(this);
    label2_ = new QLabel(this);
    label1_->setBuddy(SEd_F1);
    label2_->setBuddy(SEd_F2);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(SEd_F1, 0, 1);
    grid->addWidget(label2_, 1, 0);
    grid->addWidget(SEd_F2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The dialog keeps its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK goes through the overridden accept so equal numbers are checked; Cancel goes straight to
    // reject.
    connect(BitBtn1, &QPushButton::clicked, this, &TFormEnterDbl::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    SetHelpContext(*this, kHelpTopic);
    ApplyTexts();
}

void TFormEnterDbl::ApplyTexts() {
    setWindowTitle(LoadText(txt::EnterPairTitle));
    label1_->setText(LoadText(txt::FirstFunction));
    label2_->setText(LoadText(txt::SecondFunction));
    BitBtn2->setText(LoadText(txt::Cancel));
}

void TFormEnterDbl::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFormEnterDbl::SetLimit(int seriesCount) {
    // A count of 0 or less still gives a maximum of 1, so both boxes show 1 and OK always reports
    // the error; a count of 12000 gives 9999.
    const int most = std::clamp(seriesCount, 1, kMostSeries);
    SEd_F1->setMaximum(most);
    SEd_F2->setMaximum(most);
}

void TFormEnterDbl::accept() {
    const int first = SEd_F1->value();
    const int second = SEd_F2->value();
    if (first == second) {
        ShowError(LoadText(txt::ValuesMustDiffer));
        // Focus goes back to the first number and the dialog stays open, with pair_ as it was.
        SEd_F1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Example: 5 and 2 give the pair (2, 5).
    pair_ = std::minmax(first, second);
    QDialog::accept();
}

std::optional<std::pair<int, int>> TFormEnterDbl::AskPair(int seriesCount) {
    SetLimit(seriesCount);
    // Cancel or closing the window gives nothing; pair_ still holds the last accepted pair for
    // Pair().
    if (exec() != QDialog::Accepted) return std::nullopt;
    return pair_;
}

} // namespace marv
