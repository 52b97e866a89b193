#include "shell/core/font_convert.h"
#include "shell/core/texts.h"
#include "shell/dialogs/about_box.h"
#include "shell/dialogs/fit_form.h"
#include "shell/dialogs/help_window.h"
#include "shell/dialogs/program_icons.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

using namespace marv;

// Stands in for the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestAboutHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }

    void aboutBoxShowsTheUnscrambledContacts() {
        TAboutBox about;
        auto text = [&](const char* name) {
            return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("Lab_Maker"), QStringLiteral("Marvolenti developers"));
        QCOMPARE(text("Lab_Email"), QStringLiteral("support@marvolenti.example"));
        QCOMPARE(text("Lab_Fax"), QStringLiteral("+7 000 000-00-00"));
        QCOMPARE(text("Lab_Version"), LoadText(184));
        QCOMPARE(about.windowTitle(), LoadText(182));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
    }

    void clickingTheAddressMailsAndTurnsItPurple() {
        MailCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        TAboutBox about;
        about.show();
        QLabel* email = about.findChild<QLabel*>(QStringLiteral("Lab_Email"));
        const QColor before = email->palette().color(QPalette::WindowText);
        QTest::mouseClick(email, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0], QUrl(QStringLiteral("mailto:support@marvolenti.example")));
        QCOMPARE(email->palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
        QVERIFY(before != QColor(0x80, 0, 0x80));
        about.hide();
    }

    void aboutLabelsUseTheInterfaceFont() {
        TAboutBox about;
        TFontRec rec;
        rec.Name = QStringLiteral("Serif");
        rec.Size = 12;
        about.SetInterfaceFont(rec);
        const QString family = FontFromRec(rec).family();
        const auto labels = about.findChildren<QLabel*>();
        QVERIFY(labels.size() >= 7);
        for (QLabel* label : labels)
            QCOMPARE(label->font().family(), family);
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("Lab_Product"))->font().bold());
    }

    void fitFormLeavesEqualMargins() {
        QWidget form;
        auto* a = new QPushButton(&form);
        a->setGeometry(8, 10, 80, 24);
        auto* group = new QGroupBox(&form);
        group->setGeometry(100, 10, 150, 100);
        auto* nested = new QPushButton(group);
        nested->setGeometry(20, 30, 60, 24); // inside the group: ends at 100 + 80 = 180
        auto* scroll = new QScrollArea(&form);
        scroll->setGeometry(8, 60, 80, 40);
        auto* content = new QWidget;
        content->resize(2000, 2000); // scrolled inside the area, not a control of the form
        scroll->setWidget(content);
        FitFormToControls(form);
        QCOMPARE(form.size(), QSize(8 + 250, 10 + 110));

        QWidget empty;
        empty.resize(123, 45);
        FitFormToControls(empty);
        QCOMPARE(empty.size(), QSize(123, 45));
    }

    void toolbarGlyphsAndProgramIconExist() {
        for (const char* name :
             {"open", "savedata", "preview", "print", "exit", "report", "info", "data", "transform",
              "decompose", "reconstruct", "forecast", "prior", "next"}) {
            const QIcon icon = ToolbarIcon(QString::fromLatin1(name));
            QVERIFY2(!icon.isNull(), name);
            const QImage normal = icon.pixmap(24, 24).toImage();
            const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
            QVERIFY2(!normal.isNull() && normal != disabled, name);
        }
        QVERIFY(ToolbarIcon(QStringLiteral("nonexistent")).isNull());
        QVERIFY(!ProgramIcon().pixmap(48, 48).isNull());
    }

    void helpOpensTheMappedPage() {
        QTemporaryDir dir;
        WriteFile(dir.path() + "/en/contexts.txt", "10 index.html\n20 open.html#format\n"
                                                   "30 gone.html\n");
        WriteFile(dir.path() + "/en/index.html",
                  "<html><head><title>Contents</title></head><body>Contents page</body></html>");
        WriteFile(dir.path() + "/en/open.html",
                  "<html><head><title>Open</title></head><body>Opening files"
                  "<a name=\"format\"></a>Format</body></html>");
        qputenv("MARV_HELP_DIR", dir.path().toUtf8());

        THelpWindow help;
        QTextBrowser* browser = help.Browser();
        help.ShowHelpContext(20);
        QVERIFY(help.isVisible());
        QCOMPARE(browser->source().fileName(), QStringLiteral("open.html"));
        QCOMPARE(browser->source().fragment(), QStringLiteral("format"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Opening files")));
        QVERIFY(help.windowTitle().contains(QStringLiteral("Open")));

        help.ShowHelpContext(999); // unknown: the contents
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
        auto* back = help.findChild<QToolButton*>(QStringLiteral("bBack"));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("open.html"));
        help.findChild<QToolButton*>(QStringLiteral("bHome"))->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));

        help.ShowHelpContext(30); // mapped but missing: a message, not a blank page
        QVERIFY(browser->toPlainText().contains(QStringLiteral("gone.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("missing")));

        qputenv("MARV_HELP_DIR", QByteArray("/nonexistent/help"));
        THelpWindow nowhere(nullptr, QStringLiteral("/nonexistent/bin"));
        nowhere.ShowHelpContext(10);
        // Either the source tree's guide or a message: never an empty window.
        QVERIFY(!nowhere.Browser()->toPlainText().trimmed().isEmpty() ||
                !nowhere.HelpRoot().isEmpty());
        qunsetenv("MARV_HELP_DIR");
    }
};

QTEST_MAIN(TestAboutHelp)
#include "tst_about_help.moc"
