/*
 * Modal dialog for the four layout settings of a data file: format, variable names, decimal symbol
 * and code page. Each setting is a group box holding an exclusive pair of radio buttons with ids 0
 * and 1, where id 1 means true. Prepare and Shown translate between SourceFormat and the buttons
 * through that id. accept() stores the shown settings in settings_ before closing, and Ask copies
 * them out only on OK. The View button opens a reused viewer that decodes the file with the code
 * setting currently shown.
 */
#include "form_source_dat.h"

#include "input/form_view_inp_data.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/interface_font.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marv {
namespace {

constexpr int HelpContext = 60;

} // namespace

TFormSourceDat::TFormSourceDat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    auto* grid = new QGridLayout;
    // These arrays are indexed alike: box, group and object name g belong to one setting, and g
    // also picks the items_ row used by Prepare and Shown.
    QGroupBox** boxes[4] = {&RGrp_Fix, &RGrp_Var, &RGrp_Sep, &RGrp_Rus};
    QButtonGroup** groups[4] = {&Fix, &Var, &Sep, &Rus};
    const char* names[4] = {"RGrp_Fix", "RGrp_Var", "RGrp_Sep", "RGrp_Rus"};
    for (int g = 0; g < 4; ++g) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QLatin1String(names[g]));
        auto* group = new QButtonGroup(box);
        auto* inner = new QVBoxLayout(box);
        for (int item = 0; item < 2; ++item) {
            items_[g][item] = new QRadioButton(box);
            // The button id equals its position, so checkedId() 1 is the second button, the true
            // value.
            group->addButton(items_[g][item], item);
            inner->addWidget(items_[g][item]);
        }
        *boxes[g] = box;
        *groups[g] = group;
        // g / 2 and g % 2 lay the four boxes out as a 2x2 grid: format and names on the first row,
        // decimal symbol and code on the second.
        grid->addWidget(box, g / 2, g % 2);
    }
    // The code names are not translated, so ApplyTexts never sets them.
    items_[3][0]->setText(QStringLiteral("OEM"));
    items_[3][1]->setText(QStringLiteral("ANSI"));

    bView = new QPushButton(this);
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bView->setObjectName(QStringLiteral("bView"));
    bOk->setObjectName(QStringLiteral("bOk"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bView);
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    viewer_ = new TFormViewInpData(this);

    // Only the format group is connected, because the names setting is enabled only for a
    // structured format.
    connect(Fix, &QButtonGroup::idClicked, this, [this] { UpdateVarEnabled(); });
    connect(bView, &QPushButton::clicked, this, [this] { ViewFile(); });
    connect(bOk, &QPushButton::clicked, this, &TFormSourceDat::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    // Shows the initial settings_ value and an empty viewer path, so the buttons start checked.
    Prepare(QString(), settings_);
}

void TFormSourceDat::ApplyTexts() {
    setWindowTitle(LoadText(txt::SourceFormatTitle));
    RGrp_Fix->setTitle(LoadText(txt::FileFormatGroup));
    RGrp_Var->setTitle(LoadText(txt::VariableNamesGroup));
    RGrp_Sep->setTitle(LoadText(txt::DecimalSymbolGroup));
    RGrp_Rus->setTitle(LoadText(txt::CodeGroup));
    items_[0][0]->setText(LoadText(txt::Unstructured));
    items_[0][1]->setText(LoadText(txt::Structured));
    items_[1][0]->setText(LoadText(txt::No));
    items_[1][1]->setText(LoadText(txt::Yes));
    items_[2][0]->setText(LoadText(txt::DecimalComma));
    items_[2][1]->setText(LoadText(txt::DecimalPoint));
    bView->setText(LoadText(txt::ViewButton));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFormSourceDat::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
    ApplyInterfaceFont(*viewer_, rec);
}

void TFormSourceDat::Prepare(const QString& path, const SourceFormat& format) {
    const bool values[4] = {format.Structured, format.NamesPresent, format.DecimalPoint,
                            format.AnsiCode};
    for (int g = 0; g < 4; ++g)
        items_[g][values[g] ? 1 : 0]->setChecked(true);
    // Checking a button in code does not emit idClicked, so the names box is updated here by hand.
    UpdateVarEnabled();
    viewer_->SetPath(path);
}

SourceFormat TFormSourceDat::Shown() const {
    SourceFormat f;
    f.Structured = Fix->checkedId() == 1;
    f.NamesPresent = Var->checkedId() == 1;
    f.DecimalPoint = Sep->checkedId() == 1;
    f.AnsiCode = Rus->checkedId() == 1;
    return f;
}

void TFormSourceDat::UpdateVarEnabled() {
    // A disabled names box keeps its value, and Shown still reports it for an unstructured format.
    RGrp_Var->setEnabled(Fix->checkedId() == 1);
}

void TFormSourceDat::accept() {
    // The settings are stored before closing, so Ask and Settings() see exactly what was shown
    // when OK was pressed.
    settings_ = Shown();
    QDialog::accept();
}

bool TFormSourceDat::Ask(const QString& path, SourceFormat& format) {
    Prepare(path, format);
    // Cancel, Escape and the close button all end with a result other than Accepted, which leaves
    // both format and settings_ unchanged.
    if (exec() != QDialog::Accepted) return false;
    format = settings_;
    return true;
}

void TFormSourceDat::ViewFile() {
    // Uses the shown code setting rather than settings_, so a choice that is not yet confirmed can
    // be previewed.
    if (!viewer_->LoadFile(Shown().AnsiCode)) {
        ShowError(LoadText(txt::CantOpenFile) + QFileInfo(viewer_->Path()).fileName());
        return;
    }
    viewer_->exec();
}

void TFormSourceDat::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && HelpHook) {
        HelpHook(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace marv
