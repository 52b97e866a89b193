#include "font_chooser.h"

#include "graphs/pickers/color_style_boxes.h"
#include "shell/core/font_convert.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/interface_font.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marv {

TFontChooser::TFontChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    // Qt's own dialog, embedded as a plain widget: its buttons are ours.
    Fonts = new QFontDialog(this);
    Fonts->setObjectName(QStringLiteral("Fonts"));
    Fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    Fonts->setWindowFlags(Qt::Widget);
    Fonts->setSizeGripEnabled(false);

    colorLabel_ = new QLabel(this);
    Clr_Font = new TColorBox(this);
    Clr_Font->setObjectName(QStringLiteral("Clr_Font"));
    Clr_Font->setMinimumWidth(100);
    colorLabel_->setBuddy(Clr_Font);
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bOk->setDefault(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colorLabel_);
    bottom->addWidget(Clr_Font);
    bottom->addStretch();
    bottom->addWidget(bOk);
    bottom->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fonts);
    layout->addLayout(bottom);

    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTexts();
}

void TFontChooser::ApplyTexts() {
    // The title Qt's dialog gives itself, in the language of Qt's translations.
    setWindowTitle(Fonts->windowTitle());
    colorLabel_->setText(LoadText(txt::OptColor));
    bCancel->setText(LoadText(txt::Cancel));
}

void TFontChooser::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TFontChooser::Prepare(const TFontRec& font) {
    shown_ = font;
    Fonts->setCurrentFont(FontFromRec(font));
    Clr_Font->SetClr(font.Color);
    shownColorItem_ = Clr_Font->currentIndex();
}

TFontRec TFontChooser::Chosen() const {
    const QFont chosen = Fonts->currentFont();
    TFontRec rec = FontToRec(chosen, Clr_Font->Clr());
    // What was not changed stays as the record had it: the name "System" (the interface
    // font's stand-in) and a colour the box has no item for.
    if (chosen.family() == FontFromRec(shown_).family()) rec.Name = shown_.Name;
    if (Clr_Font->currentIndex() == shownColorItem_) rec.Color = shown_.Color;
    return rec;
}

std::optional<TFontRec> TFontChooser::ChooseFont(const TFontRec& font) {
    Prepare(font);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Chosen();
}

} // namespace marv
