/*
 * The options dialog of the multigraphics window, built on the shared options frame. A Location
 * page holds the row and column counts; a Title page and a Commentaries page hold the captions.
 * Each caption has a Show box, a Font button and a text line, and fields_ binds the counts, boxes
 * and texts to record_. Load copies the options into record_, fills the controls and enables each
 * caption's controls after its Show box. Commit writes the controls back into record_. The Font
 * buttons reach record_'s fonts directly.
 */
#include "form_opt_multi_grph.h"

#include "shell/core/text_numbers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marv {
namespace {
constexpr int kHelpTopic = 250;
// The least width of each caption's text line, in pixels.
constexpr int kTextWidth = 300;
} // namespace

TFormOptMultiGrph::TFormOptMultiGrph(IFontChooser& fonts, QWidget* parent)
    : TOptionsDialogFrame(fonts, -1, parent) {
    setObjectName(QStringLiteral("FormOptMultiGrph"));
    using M = TMultiOptions;

    QWidget* location = AddPage(txt::OptPageLocation);
    auto* grid = new QGridLayout(location);
    // Rows and columns each range over 1..9; a record value outside it is shown clamped but stored
    // back unchanged while the box is untouched.
    SEd_NL = MakeSpin(location, "SEd_NL", 1, 9);
    SEd_NV = MakeSpin(location, "SEd_NV", 1, 9);
    grid->addWidget(MakeLabel(location, txt::OptRowCount, SEd_NL), 0, 0);
    grid->addWidget(SEd_NL, 0, 1);
    grid->addWidget(MakeLabel(location, txt::OptColumnCount, SEd_NV), 1, 0);
    grid->addWidget(SEd_NV, 1, 1);
    // The empty stretch column and row keep the controls in the top-left corner of the page.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);

    // Show and Font above the text, for the title and each caption.
    auto caption = [&](QWidget* owner, QCheckBox*& show, const char* showName, QPushButton*& font,
                       const char* fontName, TFontRec M::*fontField, QLineEdit*& edit,
                       const char* editName) {
        auto* column = new QVBoxLayout;
        auto* row = new QHBoxLayout;
        row->addWidget(show = MakeCheck(owner, txt::OptShow, showName));
        // The button reaches the font through a reference into record_, not a copy. No binding
        // below covers the fonts, so Commit's Store leaves them as the button set them.
        row->addWidget(font = MakeFontButton(owner, fontName, [this, fontField]() -> TFontRec& {
                           return record_.*fontField;
                       }));
        row->addStretch();
        column->addLayout(row);
        column->addWidget(edit = MakeEdit(owner, editName));
        edit->setMinimumWidth(kTextWidth);
        return column;
    };

    QWidget* title = AddPage(txt::OptPageTitle);
    auto* titleColumn = new QVBoxLayout(title);
    titleColumn->addLayout(caption(title, ChBox_ShowTitle, "ChBox_ShowTitle", sb_FontTitle,
                                   "sb_FontTitle", &M::FontTitle, Ed_Title, "Ed_Title"));
    titleColumn->addStretch();

    QWidget* comments = AddPage(txt::OptPageCommentaries);
    auto* commentsColumn = new QVBoxLayout(comments);
    QGroupBox* top = MakeGroup(comments, txt::OptTopCaptionGroup);
    top->setLayout(caption(top, ChBox_ShowLegTop, "ChBox_ShowLegTop", sb_FontLegTop,
                           "sb_FontLegTop", &M::FontLegTop, Ed_LegTop, "Ed_LegTop"));
    QGroupBox* low = MakeGroup(comments, txt::OptBottomCaptionGroup);
    low->setLayout(caption(low, ChBox_ShowLegLow, "ChBox_ShowLegLow", sb_FontLegLow,
                           "sb_FontLegLow", &M::FontLegLow, Ed_LegLow, "Ed_LegLow"));
    commentsColumn->addWidget(top);
    commentsColumn->addWidget(low);
    commentsColumn->addStretch();

    // Each binding remembers what Load showed, so Commit keeps the record's own value for any
    // control left as loaded.
    fields_.Spin(SEd_NL, &M::Rows);
    fields_.Spin(SEd_NV, &M::Cols);
    fields_.Check(ChBox_ShowTitle, &M::ShowTitle);
    fields_.Text(Ed_Title, &M::Title);
    fields_.Check(ChBox_ShowLegTop, &M::ShowLegTop);
    fields_.Text(Ed_LegTop, &M::TopLeg);
    fields_.Check(ChBox_ShowLegLow, &M::ShowLegLow);
    fields_.Text(Ed_LegLow, &M::LowLeg);
    // A Show box enables or disables its caption's controls as soon as it is toggled, not only on
    // Load.
    for (QCheckBox* box : {ChBox_ShowTitle, ChBox_ShowLegTop, ChBox_ShowLegLow})
        connect(box, &QCheckBox::toggled, this, &TFormOptMultiGrph::UpdateEnabled);

    Notebook->setCurrentIndex(0);
    SetHelpTopics(kHelpTopic, false);
    ApplyTexts();
    // The default record_ is loaded so the controls and their enabled state agree before any
    // outside Load.
    Load(record_);
}

void TFormOptMultiGrph::Load(const TMultiOptions& options) {
    // record_ is replaced before fields_.Load, since the font buttons read record_ and Store
    // writes into it.
    record_ = options;
    fields_.Load(record_);
    UpdateEnabled();
}

bool TFormOptMultiGrph::Commit() {
    // fields_ has no real field, so there is no number text to refuse and Commit always succeeds.
    fields_.Store(record_);
    return true;
}

void TFormOptMultiGrph::UpdateEnabled() {
    // Each caption's font button and text follow only its own Show box.
    Enable(sb_FontTitle, ChBox_ShowTitle->isChecked());
    Enable(Ed_Title, ChBox_ShowTitle->isChecked());
    Enable(sb_FontLegTop, ChBox_ShowLegTop->isChecked());
    Enable(Ed_LegTop, ChBox_ShowLegTop->isChecked());
    Enable(sb_FontLegLow, ChBox_ShowLegLow->isChecked());
    Enable(Ed_LegLow, ChBox_ShowLegLow->isChecked());
}

} // namespace marv
