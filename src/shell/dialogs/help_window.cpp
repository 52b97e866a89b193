#include "help_window.h"

#include "help_locator.h"
#include "interface_font.h"
#include "program_icons.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace marv {
namespace {

// A menu caption as a plain word: without the accelerator mark.
QString PlainCaption(int text) {
    return LoadText(text).remove(QLatin1Char('&'));
}

QToolButton* MakeButton(QWidget* parent, const char* name, QStyle::StandardPixmap pixmap) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QApplication::style()->standardIcon(pixmap));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

QString ReadContexts(const QString& languageDir) {
    QFile file(languageDir + QStringLiteral("/contexts.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

THelpWindow::THelpWindow(QWidget* parent, const QString& exeDir)
    : QWidget(parent, Qt::Window), exeDir_(exeDir) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowIcon(ProgramIcon());
    // A companion of the main window: closing the main window ends the program even while
    // the guide is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 620);

    back_ = MakeButton(this, "bBack", QStyle::SP_ArrowBack);
    forward_ = MakeButton(this, "bForward", QStyle::SP_ArrowForward);
    home_ = MakeButton(this, "bHome", QStyle::SP_DirHomeIcon);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenExternalLinks(true); // web and mail links go to the desktop's programs

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] {
        if (!homeFile_.isEmpty()) browser_->setSource(QUrl::fromLocalFile(homeFile_));
    });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::UpdateTitle);
    // A dialog opened while the guide is shown takes it along, so it can still be read.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (isVisible()) FollowModalDialog();
    });

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    ApplyTexts();
}

void THelpWindow::ApplyTexts() {
    back_->setText(LoadText(txt::HelpBack));
    forward_->setText(LoadText(txt::HelpForward));
    home_->setText(PlainCaption(txt::MenuHelpContents));
    UpdateTitle();
}

void THelpWindow::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void THelpWindow::UpdateTitle() {
    const QString title = PlainCaption(txt::MenuHelp);
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? title : title + QStringLiteral(" - ") + page);
}

void THelpWindow::ShowProblem(const QString& message) {
    browser_->setHtml(
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(LoadText(txt::HelpNotAvailable).toHtmlEscaped(), message.toHtmlEscaped()));
    UpdateTitle();
}

void THelpWindow::ShowHelpContext(int context) {
    const QString exeDir = exeDir_.isEmpty() ? QCoreApplication::applicationDirPath() : exeDir_;
    root_ = FindHelpRoot(exeDir);
    if (root_.isEmpty()) {
        ShowProblem(LoadText(txt::HelpFolderNotFound));
    } else {
        QString languageDir = root_ + QLatin1Char('/') + HelpLanguageFolder(CurrentLanguage());
        if (!QFileInfo(languageDir).isDir()) // a guide in the other language beats none
            languageDir =
                root_ + QLatin1Char('/') +
                HelpLanguageFolder(CurrentLanguage() == Language::English ? Language::Russian
                                                                          : Language::English);
        const auto contexts = ParseHelpContexts(ReadContexts(languageDir));
        const THelpTarget home = ResolveHelpContext(languageDir, contexts, HelpContents);
        homeFile_ = home.file;
        const THelpTarget target = ResolveHelpContext(languageDir, contexts, context);
        switch (target.problem) {
        case HelpProblem::None: {
            QUrl url = QUrl::fromLocalFile(target.file);
            if (!target.fragment.isEmpty()) url.setFragment(target.fragment);
            browser_->setSource(url);
            break;
        }
        case HelpProblem::InvalidEntry:
            ShowProblem(LoadText(txt::HelpInvalidEntry) + target.detail);
            break;
        case HelpProblem::MissingPage:
            ShowProblem(LoadText(txt::HelpPageNotFound) + QDir::toNativeSeparators(target.detail));
            break;
        }
    }
    FollowModalDialog();
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    browser_->setFocus(); // the keys scroll the page
}

void THelpWindow::FollowModalDialog(const QObject* leaving) {
    QWidget* modal = QApplication::activeModalWidget();
    SetOwner(modal == this || modal == leaving ? nullptr : modal);
}

void THelpWindow::SetOwner(QWidget* owner) {
    if (parentWidget() == owner) return;
    if (QWidget* previous = parentWidget()) previous->removeEventFilter(this);
    const bool wasVisible = isVisible();
    const QRect place = geometry();
    setParent(owner, windowFlags()); // hides the window
    if (owner) owner->installEventFilter(this);
    if (!wasVisible) return;
    setGeometry(place);
    // Shown again where it was, without taking the focus from the dialog being worked in.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

bool THelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The owning dialog's modal loop is over and the dialog may be deleted next (with its
    // children): leave it at once, for an outer dialog still running or for no owner at all.
    if (watched == parentWidget() && event->type() == QEvent::Hide) FollowModalDialog(watched);
    return QWidget::eventFilter(watched, event);
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) return; // already reading the help: stay on the page
    QWidget::keyPressEvent(event);
}

} // namespace marv
