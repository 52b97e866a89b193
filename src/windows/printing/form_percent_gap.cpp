/*
 * Runs a modal dialog that edits four page margins kept in inches while the edits show them in a
 * chosen unit. Show converts inches into the current unit for the edits, and ReadEdits parses them
 * back into inches, refusing text that is not a number or is negative. Switching units reads the
 * edits in the old unit before showing them in the new one. OK stores the read margins in
 * margins_, which Edit returns.
 */
#include "windows/printing/form_percent_gap.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/dialogs/real_text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marv {
namespace {
constexpr int kHelpTopic = 21;
} // namespace

TFormPercentGap::TFormPercentGap(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormPercentGap"));
    fields_ = new QGroupBox(this);
    auto* grid = new QGridLayout(fields_);
    QLineEdit** edits[4] = {&Ed_Left, &Ed_Right, &Ed_Top, &Ed_Bottom};
    const char* names[4] = {"Ed_Left", "Ed_Right", "Ed_Top", "Ed_Bottom"};
    for (int i = 0; i < 4; ++i) {
        *edits[i] = new QLineEdit(fields_);
        (*edits[i])->setObjectName(QString::fromLatin1(names[i]));
        (*edits[i])->setMaximumWidth(90);
        labels_[i] = new QLabel(fields_);
        labels_[i]->setBuddy(*edits[i]);
        // Two fields per row: left and right on row 0, top and bottom on row 1, each label in the
        // column before its edit.
        grid->addWidget(labels_[i], i / 2, (i % 2) * 2);
        grid->addWidget(*edits[i], i / 2, (i % 2) * 2 + 1);
    }

    units_ = new QGroupBox(this);
    auto* unitLayout = new QHBoxLayout(units_);
    unitGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        RGr_Units[i] = new QRadioButton(units_);
        // The handler casts the button id straight to MarginUnit, so the button order must follow
        // the enum's order.
        unitGroup_->addButton(RGr_Units[i], i);
        unitLayout->addWidget(RGr_Units[i]);
    }
    RGr_Units[int(unit_)]->setChecked(true);
    connect(unitGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { ChangeUnit(static_cast<MarginUnit>(id)); });

    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bDefault = new QPushButton(this);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, &TFormPercentGap::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bDefault, &QPushButton::clicked, this, &TFormPercentGap::SetDefaults);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bDefault);
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fields_);
    layout->addWidget(units_);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetHelpContext(*this, kHelpTopic);
    ApplyTexts();
}

void TFormPercentGap::ApplyTexts() {
    setWindowTitle(LoadText(txt::MarginsTitle));
    fields_->setTitle(LoadText(txt::MarginsGroup));
    const int captions[4] = {txt::MarginLeft, txt::MarginRight, txt::MarginTop, txt::MarginBottom};
    for (int i = 0; i < 4; ++i)
        labels_[i]->setText(LoadText(captions[i]));
    units_->setTitle(LoadText(txt::MeasureGroup));
    RGr_Units[0]->setText(LoadText(txt::UnitMillimetres));
    RGr_Units[1]->setText(LoadText(txt::UnitCentimetres));
    RGr_Units[2]->setText(LoadText(txt::UnitInches));
    bCancel->setText(LoadText(txt::Cancel));
    bDefault->setText(LoadText(txt::MarginsDefaultButton));
}

void TFormPercentGap::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFormPercentGap::Show(const TMargins& m) {
    const auto text = [this](double inches) {
        // Two decimals, so a converted value of 2.54 shows as "2.54" and 1 as "1.00".
        return QString::asprintf("%.2f", InchesToUnit(inches, unit_));
    };
    Ed_Left->setText(text(m.Left));
    Ed_Right->setText(text(m.Right));
    Ed_Top->setText(text(m.Top));
    Ed_Bottom->setText(text(m.Bottom));
}

void TFormPercentGap::Load(const TMargins& margins) {
    // Kept, so Margins still returns the loaded values if the dialog is then cancelled.
    margins_ = margins;
    Show(margins);
}

std::optional<TMargins> TFormPercentGap::Edit(const TMargins& margins) {
    Load(margins);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return margins_;
}

std::optional<TMargins> TFormPercentGap::ReadEdits(MarginUnit unit) {
    TMargins m;
    const std::pair<QLineEdit*, double*> fields[4] = {
        {Ed_Left, &m.Left}, {Ed_Right, &m.Right}, {Ed_Top, &m.Top}, {Ed_Bottom, &m.Bottom}};
    for (const auto& [edit, value] : fields) {
        // Fields are checked in the order left, right, top, bottom; the first bad one stops the
        // reading, and zero is accepted.
        const std::optional<double> number = ParseRealText(edit->text());
        // A margin reaches inward from the paper's edge: a negative one would draw off the page.
        const int refusal = !number ? txt::NumberIsWrong : *number < 0 ? txt::MarginNegative : 0;
        if (refusal) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            ShowError(LoadText(refusal) + QStringLiteral("   <") + edit->text() + QLatin1Char('>'));
            return std::nullopt;
        }
        *value = UnitToInches(*number, unit);
    }
    return m;
}

void TFormPercentGap::ChangeUnit(MarginUnit unit) {
    if (unit == unit_) return;
    // The edits are read in the unit they are shown in; by the time this runs, the exclusive group
    // has already checked the clicked radio button.
    const std::optional<TMargins> inches = ReadEdits(unit_);
    if (!inches) {
        RGr_Units[int(unit_)]->setChecked(true); // the unit shown stays until the field is fixed
        return;
    }
    unit_ = unit;
    // The shown values pass through the two-decimal text, so each switch converts the rounded
    // numbers.
    Show(*inches);
}

void TFormPercentGap::SetDefaults() {
    // Only the edits change; margins_ takes these values only if OK is pressed afterwards.
    Show(TMargins{});
}

void TFormPercentGap::accept() {
    const std::optional<TMargins> m = ReadEdits(unit_);
    // An invalid field keeps the dialog open; ReadEdits has already shown the message and focused
    // the field.
    if (!m) return;
    margins_ = *m;
    QDialog::accept();
}

} // namespace marv
