/*
 * Builds the shared frame of an options dialog: a tab notebook above right-aligned OK and Cancel
 * buttons, with the dialog's size fixed by its layout. The Make and Set helpers create controls
 * and record the text number each one takes, and ApplyTexts later walks those records (caption,
 * page titles, labelled widgets, combo items) and loads every string, so it can run again after a
 * language change. Labels made with a buddy are remembered so that Enable switches both together.
 * OK runs the subclass's Commit and closes only when it returns true, and RefuseBadNumber is the
 * usual way for Commit to refuse.
 */
#include "options_dialog_frame.h"

#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/dialogs/interface_font.h"
#include "windows/dialogs/font_chooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marv {

// The flags give a title bar and a close button only. Cancel has no text until ApplyTexts runs,
// because its text is only recorded here.
TOptionsDialogFrame::TOptionsDialogFrame(IFontChooser& fonts, int captionText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), fonts_(fonts),
      captionText_(captionText) {
    Notebook = new QTabWidget(this);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    bOk = new QPushButton(QStringLiteral("OK"), this);
    bCancel = new QPushButton(this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    // Enter presses OK, and OK goes through the overridden accept and so through Commit.
    bOk->setDefault(true);
    bOk->setAutoDefault(true);
    texts_.emplace_back(bCancel, txt::Cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notebook);
    layout->addLayout(buttons);
    // With a fixed-size constraint the dialog always takes its layout's size hint, so raising the
    // notebook's minimum width in changeEvent widens the whole dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(bOk, &QPushButton::clicked, this, &TOptionsDialogFrame::accept);
    // Cancel skips Commit and reads nothing back from the controls.
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TOptionsDialogFrame::ApplyTexts() {
    // A negative caption number leaves the title as it is; setting a title also reaches
    // changeEvent.
    if (captionText_ >= 0) setWindowTitle(LoadText(captionText_));
    // Tab i takes pageTexts_[i]; AddPage appends to both together, so the indices match.
    for (std::size_t i = 0; i < pageTexts_.size(); ++i)
        Notebook->setTabText(int(i), LoadText(pageTexts_[i]));
    for (const auto& [widget, text] : texts_) {
        const QString s = LoadText(text);
        // The casts are tried in this order; a recorded widget that is none of these types
        // silently gets no text.
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(s);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(s);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(s);
    }
    // SetItemTexts padded each box, so item i exists for every texts[i].
    for (const auto& [box, texts] : itemTexts_)
        for (std::size_t i = 0; i < texts.size(); ++i)
            box->setItemText(int(i), LoadText(texts[i]));
}

void TOptionsDialogFrame::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void TOptionsDialogFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange) {
        // Frames draw their captions in bold; the icon and three buttons need about 100 pixels.
        QFont bold = font();
        bold.setBold(true);
        // For example, a title 200 pixels wide in bold sets a minimum width of 300.
        Notebook->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(windowTitle()) + 100);
    }
    QDialog::changeEvent(event);
}

void TOptionsDialogFrame::accept() {
    if (Commit()) QDialog::accept();
}

void TOptionsDialogFrame::SetHelpTopics(int base, bool perPage) {
    auto update = [this, base, perPage](int page) {
        // Page -1 (no tabs) counts as page 0; with base 400 and page 2 the topic is 420.
        SetHelpContext(*this, perPage ? base + 10 * std::max(page, 0) : base);
    };
    // The topic is set at once for the current page and again on each tab change; each call adds
    // another connection.
    update(Notebook->currentIndex());
    connect(Notebook, &QTabWidget::currentChanged, this, update);
}

QWidget* TOptionsDialogFrame::AddPage(int titleText) {
    // The page has no parent until addTab hands it to the notebook; its tab stays blank until
    // ApplyTexts.
    auto* page = new QWidget;
    pageTexts_.push_back(titleText);
    Notebook->addTab(page, QString());
    return page;
}

void TOptionsDialogFrame::SetTextOf(QWidget* widget, int text) {
    // Zero or negative text numbers are not recorded, so the widget keeps its current text.
    // Recording the same widget twice applies both records, and the later one wins.
    if (text > 0) texts_.emplace_back(widget, text);
}

void TOptionsDialogFrame::SetItemTexts(QComboBox* box, std::vector<int> texts) {
    // Empty items are added until each text has an item; items beyond the list keep their own
    // text.
    while (box->count() < int(texts.size()))
        box->addItem(QString());
    itemTexts_.emplace_back(box, std::move(texts));
}

QGroupBox* TOptionsDialogFrame::MakeGroup(QWidget* parent, int titleText, const char* name) {
    auto* group = new QGroupBox(parent);
    // Only groups may go without an object name.
    if (name) group->setObjectName(QLatin1String(name));
    SetTextOf(group, titleText);
    return group;
}

QCheckBox* TOptionsDialogFrame::MakeCheck(QWidget* parent, int text, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    SetTextOf(box, text);
    return box;
}

QLabel* TOptionsDialogFrame::MakeLabel(QWidget* parent, int text, QWidget* buddy) {
    auto* label = new QLabel(parent);
    SetTextOf(label, text);
    if (buddy) {
        label->setBuddy(buddy);
        // One label per buddy: a later label for the same buddy replaces the earlier one in the
        // hash.
        labels_.insert(buddy, label);
    }
    return label;
}

QLineEdit* TOptionsDialogFrame::MakeEdit(QWidget* parent, const char* name, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QSpinBox* TOptionsDialogFrame::MakeSpin(QWidget* parent, const char* name, int minimum,
                                        int maximum) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    return spin;
}

QPushButton* TOptionsDialogFrame::MakeFontButton(QWidget* parent, const char* name,
                                                 std::function<TFontRec&()> font) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // Without this, a focused font button would take Enter away from OK.
    button->setAutoDefault(false);
    SetTextOf(button, txt::OptFontButton);
    connect(button, &QPushButton::clicked, this, [this, font = std::move(font)] {
        // The getter runs at each click, so the button edits whatever record it points to at that
        // moment.
        TFontRec& rec = font();
        // An empty result leaves the record unchanged.
        if (std::optional<TFontRec> chosen = fonts_.ChooseFont(rec)) {
            rec = *chosen;
            rec.Name = rec.Name.left(31); // the most a font record holds
        }
    });
    return button;
}

void TOptionsDialogFrame::Enable(QWidget* widget, bool on) {
    if (!widget) return;
    widget->setEnabled(on);
    // Widgets without a recorded label get null here and change alone.
    if (QLabel* label = labels_.value(widget)) label->setEnabled(on);
}

bool TOptionsDialogFrame::RefuseBadNumber(QLineEdit* field) {
    ShowError(LoadText(txt::NotANumber));
    for (int page = 0; page < Notebook->count(); ++page)
        if (Notebook->widget(page)->isAncestorOf(field)) Notebook->setCurrentIndex(page);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    // Always false, so Commit can return this call directly.
    return false;
}

} // namespace marv
