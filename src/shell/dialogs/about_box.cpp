/*
 * Builds a fixed-size modal About dialog whose labels sit beside the program icon; the contact
 * lines are set once from Unscramble, while the title, name, version and description are reloaded
 * by ApplyTexts in the current language. StyleLabels derives the bold product font and the
 * underlined link font from the dialog's own font, so it runs again after every interface font
 * change. A left click on the e-mail label reaches MailToContact through the event filter
 * installed on it.
 */
#include "about_box.h"

#include "interface_font.h"
#include "program_icons.h"
#include "scramble.h"
#include "shell/core/texts.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

namespace marv {
namespace {

// Plain text so the shown strings are never read as markup; the object name lets the label be
// found by name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    product_ = MakeLabel(this, "Lab_Product");
    version_ = MakeLabel(this, "Lab_Version");
    description_ = MakeLabel(this, "Lab_Description");

    maker_ = MakeLabel(this, "Lab_Maker", Unscramble(kMakerScrambled));
    email_ = MakeLabel(this, "Lab_Email", Unscramble(kEmailScrambled));
    fax_ = MakeLabel(this, "Lab_Fax", Unscramble(kFaxScrambled));
    email_->setCursor(Qt::PointingHandCursor);
    // Dark blue marks the address as a link; MailToContact recolors it once the desktop took it.
    QPalette linkPalette = email_->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    email_->setPalette(linkPalette);
    // A plain label emits no click signal, so clicks on it are caught in eventFilter.
    email_->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(product_);
    texts->addWidget(version_);
    texts->addSpacing(8);
    texts->addWidget(description_);
    texts->addSpacing(12);
    texts->addWidget(maker_);
    texts->addWidget(email_);
    texts->addWidget(fax_);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(16, 16, 16, 12);
    main->setSpacing(14);
    main->addLayout(top);
    main->addWidget(ok, 0, Qt::AlignHCenter);
    main->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog, sized to its contents

    // StyleLabels needs the labels already created; ApplyTexts then fills the title and the
    // language-dependent labels.
    StyleLabels();
    ApplyTexts();
}

void TAboutBox::StyleLabels() {
    QFont productFont = font();
    productFont.setBold(true);
    // One and a half times the dialog's size: a 10-point font gives 15 points.
    productFont.setPointSizeF(productFont.pointSizeF() * 1.5);
    product_->setFont(productFont);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    email_->setFont(linkFont);
}

void TAboutBox::ApplyTexts() {
    setWindowTitle(LoadText(182));
    product_->setText(LoadText(183));
    version_->setText(LoadText(184));
    description_->setText(LoadText(186));
}

void TAboutBox::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
    // Restyles from the newly applied font, so the product name stays larger and bold and the
    // address underlined.
    StyleLabels();
}

bool TAboutBox::MailToContact() {
    const bool opened = QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + email_->text()));
    if (opened) {
        QPalette palette = email_->palette();
        palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0x80)); // purple: a visited link
        email_->setPalette(palette);
    }
    return opened;
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == email_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        MailToContact();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centers on the whole screen of the parent, or the primary one: a 400×300 box on a
        // 1920×1080 screen at the origin goes to (760, 390).
        move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    }
}

} // namespace marv
