/*
 * Implements the message service as one reusable modal dialog with a picture, a plain-text label
 * and nine buttons created once. ShowMessage routes a call to the dialog's thread, or into a fresh
 * nested box when this one is already open; ShowHere then runs Prepare to set title, picture, text
 * and the geometry from LayoutMessageBox before exec. ApplyTexts loads captions and kind titles
 * from the text table, and the stored font is handed on to nested boxes.
 */
#include "dialog_box.h"

#include "interface_font.h"
#include "message_layout.h"
#include "shell/core/texts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>

namespace marv {
namespace {

// One entry per button, indexed by the bit position of its MsgButton flag.
struct ButtonInfo {
    const char* objectName;
    int textNumber; // -1: the caption is the same in both languages
    const char* fixedCaption;
    int result; // 0: does not close the box
};

// The order must follow the MsgButton bits: entry i belongs to flag 1 << i, so BtnCancel (8) is
// entry 3.
constexpr std::array<ButtonInfo, MsgButtonCount> kButtons = {{
    {"bYes", 97, nullptr, ResultYes},
    {"bNo", 96, nullptr, ResultNo},
    {"bOk", -1, "Ok", ResultOk},
    {"bCancel", 77, nullptr, ResultCancel},
    {"bAbort", 137, nullptr, ResultAbort},
    {"bRetry", 138, nullptr, ResultRetry},
    {"bIgnore", 139, nullptr, ResultIgnore},
    {"bAll", 140, nullptr, ResultAll},
    {"bHelp", 141, nullptr, 0},
}};

} // namespace

TDialogBox::TDialogBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("DialogBox"));
    setModal(true);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture"));
    picture_->setGeometry(MsgPictureLeft, MsgPictureTop, MsgPictureSize, MsgPictureSize);

    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Lab_Message"));
    label_->setTextFormat(Qt::PlainText); // messages carry file names and user data, never markup
    label_->setWordWrap(false);
    label_->setContentsMargins(0, 0, 0, 0);

    for (int bit = 0; bit < MsgButtonCount; ++bit) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[bit].objectName));
        // No button becomes default on focus; Prepare names the one default button per message.
        button->setAutoDefault(false);
        // Buttons with a result close the box with it through done; the one with 0 only emits
        // helpRequested.
        const int result = kButtons[bit].result;
        if (result != 0)
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        else
            connect(button, &QPushButton::clicked, this, &TDialogBox::helpRequested);
        buttons_[bit] = button;
    }

    QStyle* style = QApplication::style();
    // Indexed by kind as in MsgKind; the plain kind gets a null icon and so no picture.
    pictures_ = {style->standardIcon(QStyle::SP_MessageBoxWarning),
                 style->standardIcon(QStyle::SP_MessageBoxCritical),
                 style->standardIcon(QStyle::SP_MessageBoxInformation),
                 style->standardIcon(QStyle::SP_MessageBoxQuestion), QIcon()};
    ApplyTexts();
}

void TDialogBox::ApplyTexts() {
    // Kinds 0..3 take texts 133..136; the plain kind keeps an empty title.
    for (int kind = 0; kind < 4; ++kind)
        titles_[kind] = LoadText(133 + kind);
    titles_[4].clear();
    for (int bit = 0; bit < MsgButtonCount; ++bit) {
        const ButtonInfo& info = kButtons[bit];
        buttons_[bit]->setText(info.textNumber >= 0 ? LoadText(info.textNumber)
                                                    : QString::fromLatin1(info.fixedCaption));
    }
}

void TDialogBox::SetInterfaceFont(const TFontRec& rec) {
    // Kept so a nested box can be given the same font.
    font_ = rec;
    ApplyInterfaceFont(*this, rec);
}

void TDialogBox::reject() {
    done(ResultCancel);
}

int TDialogBox::ShowMessage(const QString& text, int kind, int buttons) {
    // A blocking queued call from the box's own thread would wait on itself, so it is used only
    // from other threads; the caller waits, which keeps the referenced locals alive while the
    // lambda runs.
    if (QThread::currentThread() != thread()) {
        int result = ResultCancel;
        QMetaObject::invokeMethod(
            this, [&] { result = ShowMessage(text, kind, buttons); }, Qt::BlockingQueuedConnection);
        return result;
    }
    if (isVisible()) {
        // A stack box with the same parent, font, titles and captions; it is destroyed once its
        // answer is returned, and its Help presses are forwarded.
        TDialogBox nested(parentWidget());
        nested.SetInterfaceFont(font_);
        nested.titles_ = titles_;
        for (int bit = 0; bit < MsgButtonCount; ++bit)
            nested.buttons_[bit]->setText(buttons_[bit]->text());
        connect(&nested, &TDialogBox::helpRequested, this, &TDialogBox::helpRequested);
        return nested.ShowHere(text, kind, buttons);
    }
    return ShowHere(text, kind, buttons);
}

void TDialogBox::Prepare(const QString& text, int kind, int buttons) {
    // An unknown kind falls back to plain: kind 7 shows no title and no picture.
    const int k = (kind >= 0 && kind <= 4) ? kind : MsgPlain;
    setWindowTitle(titles_[k]);
    picture_->setPixmap(
        pictures_[k].isNull() ? QPixmap() : pictures_[k].pixmap(MsgPictureSize, MsgPictureSize));

    label_->setText(text);
    // The label is sized to its text first, since its size hint drives the whole layout.
    label_->adjustSize();
    const TMessageLayout layout = LayoutMessageBox(buttons, label_->sizeHint());

    picture_->setGeometry(layout.picture);
    label_->setGeometry(layout.label);
    // Hidden first so buttons of an earlier message do not linger; only the laid-out bits are
    // shown again.
    for (QPushButton* button : buttons_)
        button->hide();
    for (const TMsgButtonPlace& place : layout.buttons) {
        buttons_[place.bit]->setGeometry(place.rect);
        buttons_[place.bit]->show();
    }
    setFixedSize(layout.client);

    const QScreen* screen =
        parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    }
    // The focus button becomes the only default one, so Enter presses it.
    if (layout.focusBit >= 0) {
        QPushButton* focus = buttons_[layout.focusBit];
        focus->setDefault(true);
        for (QPushButton* button : buttons_)
            if (button != focus) button->setDefault(false);
        focus->setFocus(Qt::OtherFocusReason);
    }
}

int TDialogBox::ShowHere(const QString& text, int kind, int buttons) {
    // Asked from an always-on-top window (the progress window's Stop), the box must not open
    // behind it.
    const QWidget* asking = QApplication::activeModalWidget();
    const bool onTop = asking && asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Flags are changed only when they differ, since changing them hides the widget.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    Prepare(text, kind, buttons);
    const int result = exec();
    // An exec result of 0 is reported as Cancel (2), like any other close without a button.
    return result == 0 ? ResultCancel : result;
}

} // namespace marv
