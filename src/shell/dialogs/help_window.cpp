#include "help_window.h"

#include "help_locator.h"
#include "interface_font.h"
#include "program_icons.h"
#include "shell/core/texts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace marv {
namespace {

// The few words of the help window that the text table does not hold.
QString Word(const char* russian, const char* english) {
    return CurrentLanguage() == Language::English ? QString::fromUtf8(english)
                                                  : QString::fromUtf8(russian);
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
    back_->setText(Word("Назад", "Back"));
    forward_->setText(Word("Вперёд", "Forward"));
    home_->setText(Word("Содержание", "Contents"));
    UpdateTitle();
}

void THelpWindow::SetInterfaceFont(const TFontRec& rec) {
    ApplyInterfaceFont(*this, rec);
}

void THelpWindow::UpdateTitle() {
    QString title = LoadText(5).remove(QLatin1Char('&'));
    if (title.isEmpty()) title = Word("Справка", "Help");
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? title : title + QStringLiteral(" - ") + page);
}

void THelpWindow::ShowProblem(const QString& message) {
    browser_->setHtml(QStringLiteral("<h3>%1</h3><p>%2</p>")
                          .arg(Word("Справка недоступна", "Help is not available").toHtmlEscaped(),
                               message.toHtmlEscaped()));
    UpdateTitle();
}

void THelpWindow::ShowHelpContext(int context) {
    const QString exeDir = exeDir_.isEmpty() ? QCoreApplication::applicationDirPath() : exeDir_;
    root_ = FindHelpRoot(exeDir);
    if (root_.isEmpty()) {
        ShowProblem(Word("Не найдена папка справки. Укажите её в переменной окружения "
                         "MARV_HELP_DIR.",
                         "The help folder was not found. Name it in the environment variable "
                         "MARV_HELP_DIR."));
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
            ShowProblem(
                Word("Неверная ссылка в карте справки: ", "Invalid entry in the help map: ") +
                target.detail);
            break;
        case HelpProblem::MissingPage:
            ShowProblem(Word("Нет страницы справки: ", "The help page is missing: ") +
                        target.detail);
            break;
        }
    }
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

} // namespace marv
