/*
 * Tests the about box and the help window. The about box must show the decoded contact lines, hand
 * its address to the mail handler when clicked, and use the interface font. The help window maps
 * context numbers to pages of a guide on disk, which it finds through MARV_HELP_DIR, and it
 * reports bad entries or absent pages as text. It must also stay usable while modal dialogs run.
 * TestGuide and the per-test temporary folders build the guides, WhenShown drives the dialogs'
 * loops, and the language is reset to English after each test.
 */
#include "modal_driver.h"
#include "shell/core/font_convert.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/about_box.h"
#include "shell/dialogs/help_window.h"
#include "shell/dialogs/program_icons.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QWindow>
#include <memory>

using namespace marv;

// Stands in for the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open, in order, so a test can check both the count and the address.
    QList<QUrl> urls;
public slots:
    // Slot named by string in QDesktopServices::setUrlHandler, so its name and signature must stay
    // as they are.
    void open(const QUrl& url) { urls << url; }
};

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY returns from this void function on failure, so a file that cannot be opened is left
    // unwritten and the calling test has already failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A guide in both languages with a long page for context 60, a map entry that leads outside
// the guide (70) and one whose page is missing (80); MARV_HELP_DIR names it while it lives.
class TestGuide {
public:
    // Builds 300 paragraphs, enough for Page Down to move the scroll bar in PageDownScrolls.
    TestGuide() {
        QByteArray longPage = "<html><head><title>Long</title></head><body>";
        for (int i = 0; i < 300; ++i)
            longPage += "<p>Paragraph " + QByteArray::number(i) + "</p>";
        longPage += "</body></html>";
        // Both languages get identical files, so tests that switch language find the same contexts
        // in each folder.
        for (const char* language : {"en", "ru"}) {
            const QString folder = dir_.path() + "/" + language;
            WriteFile(folder + "/contexts.txt",
                      "10 index.html\n60 long.html\n70 ../outside.html\n80 gone.html\n");
            WriteFile(folder + "/index.html", "<html><body>Contents page</body></html>");
            WriteFile(folder + "/long.html", longPage);
        }
        // The variable is set only after all files exist, so any window made afterwards sees a
        // complete guide.
        qputenv("MARV_HELP_DIR", dir_.path().toUtf8());
    }
    // Clears the variable when the guide goes, so later tests do not point at a deleted temporary
    // folder.
    ~TestGuide() { qunsetenv("MARV_HELP_DIR"); }
    QString Path(const QString& relative) const {
        return QDir::toNativeSeparators(QDir(dir_.path()).absoluteFilePath(relative));
    }

private:
    QTemporaryDir dir_;
};

// Pages down in the help window as the user would: through the window system, where a modal
// dialog keeps the keys from every window it blocks. True when the page moved.
bool PageDownScrolls(THelpWindow& help) {
    // Reads the position before and after the key, so a key that a modal dialog blocks leaves the
    // value unchanged and the result false.
    QScrollBar* bar = help.Browser()->verticalScrollBar();
    const int before = bar->value();
    QTest::keyClick(help.windowHandle(), Qt::Key_PageDown);
    return bar->value() > before;
}

} // namespace

// Each slot is one test; initTestCase and cleanup put the language back to English before and
// after each one, because some tests switch it.
class TestAboutHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }
    void cleanup() { SetLanguage(Language::English); }

    void aboutBoxShowsTheUnscrambledContacts() {
        TAboutBox about;
        auto text = [&](const char* name) {
            return about.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("Lab_Maker"), QStringLiteral("Marvolenti developers"));
        QCOMPARE(text("Lab_Email"), QStringLiteral("support@marvolenti.example"));
        QCOMPARE(text("Lab_Fax"), QStringLiteral("+7 000 000-00-00"));
        // Version and title come from the text table, so these lines follow the current language
        // rather than fixed strings.
        QCOMPARE(text("Lab_Version"), LoadText(184));
        QCOMPARE(about.windowTitle(), LoadText(182));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().isNull());
    }

    void clickingTheAddressMailsAndTurnsItPurple() {
        MailCatcher catcher;
        // Routes mailto URLs to catcher's open slot instead of the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        TAboutBox about;
        about.show();
        QLabel* email = about.findChild<QLabel*>(QStringLiteral("Lab_Email"));
        const QColor before = email->palette().color(QPalette::WindowText);
        QTest::mouseClick(email, Qt::LeftButton);
        // The handler is removed before any QCOMPARE, because a failed comparison returns early
        // and would leave it installed for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0], QUrl(QStringLiteral("mailto:support@marvolenti.example")));
        QCOMPARE(email->palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
        // Guards against the label being purple before the click, which would make the comparison
        // above prove nothing.
        QVERIFY(before != QColor(0x80, 0, 0x80));
        about.hide();
    }

    void aboutLabelsUseTheInterfaceFont() {
        TAboutBox about;
        TFontRec rec;
        rec.Name = QStringLiteral("Serif");
        rec.Size = 12;
        about.SetInterfaceFont(rec);
        // The expected family is the one FontFromRec makes from the same record, so the test does
        // not depend on how the name "Serif" is resolved on this system.
        const QString family = FontFromRec(rec).family();
        const auto labels = about.findChildren<QLabel*>();
        // At least seven labels must exist, so an empty findChildren result cannot pass the loop
        // vacuously.
        QVERIFY(labels.size() >= 7);
        for (QLabel* label : labels)
            QCOMPARE(label->font().family(), family);
        // The product label keeps the interface family but adds bold on top of it.
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("Lab_Product"))->font().bold());
    }

    void toolbarGlyphsAndProgramIconExist() {
        for (const char* name :
             {"open", "savedata", "preview", "print", "exit", "report", "info", "data", "transform",
              "decompose", "reconstruct", "forecast", "prior", "next"}) {
            const QIcon icon = ToolbarIcon(QString::fromLatin1(name));
            QVERIFY2(!icon.isNull(), name);
            const QImage normal = icon.pixmap(24, 24).toImage();
            const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
            // Comparing the normal and disabled renderings checks that a distinct greyed glyph
            // exists for each name.
            QVERIFY2(!normal.isNull() && normal != disabled, name);
        }
        // An unknown name must give a null icon, not a placeholder.
        QVERIFY(ToolbarIcon(QStringLiteral("nonexistent")).isNull());
        QVERIFY(!ProgramIcon().pixmap(48, 48).isNull());
    }

    void helpOpensTheMappedPage() {
        // A guide of its own, with a page mapped to an anchor (20) and an entry whose page does
        // not exist (30), alongside the contents page (10).
        QTemporaryDir dir;
        WriteFile(dir.path() + "/en/contexts.txt", "10 index.html\n20 open.html#format\n"
                                                   "30 gone.html\n");
        WriteFile(dir.path() + "/en/index.html",
                  "<html><head><title>Contents</title></head><body>Contents page</body></html>");
        WriteFile(dir.path() + "/en/open.html",
                  "<html><head><title>Open</title></head><body>Opening files"
                  "<a name=\"format\"></a>Format</body></html>");
        // The window made next finds this folder through the variable; it is unset at the end of
        // the test.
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
        // History now holds open.html then index.html, so Back is enabled and returns to open.html
        // with its anchor.
        auto* back = help.findChild<QToolButton*>(QStringLiteral("bBack"));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("open.html"));
        help.findChild<QToolButton*>(QStringLiteral("bHome"))->click();
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));

        help.ShowHelpContext(30); // mapped but missing: a message, not a blank page
        // The message joins the table text directly to the native absolute path of the page it
        // looked for, here under en because the language is English.
        QVERIFY(browser->toPlainText().contains(
            LoadText(txt::HelpPageNotFound) +
            QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath("en/gone.html"))));

        qputenv("MARV_HELP_DIR", QByteArray("/nonexistent/help"));
        // Both the variable and the executable's folder, passed as the second argument, lead
        // nowhere, so only a guide found some other way or a message can fill the window.
        THelpWindow nowhere(nullptr, QStringLiteral("/nonexistent/bin"));
        nowhere.ShowHelpContext(10);
        // Either the source tree's guide or a message: never an empty window.
        QVERIFY(!nowhere.Browser()->toPlainText().trimmed().isEmpty() ||
                !nowhere.HelpRoot().isEmpty());
        // Unset here so the later TestGuide-based tests start from their own folder.
        qunsetenv("MARV_HELP_DIR");
    }

    void helpWindowWordsComeFromTheTable() {
        // The guide is made before the windows, and it is destroyed, clearing the variable, only
        // after the loop ends.
        TestGuide guide;
        for (Language language : {Language::Russian, Language::English}) {
            SetLanguage(language);
            THelpWindow help;
            auto caption = [&](const char* name) {
                return help.findChild<QToolButton*>(QLatin1String(name))->text();
            };
            QCOMPARE(caption("bBack"), LoadText(txt::HelpBack));
            QCOMPARE(caption("bForward"), LoadText(txt::HelpForward));
            // The Help-menu caption carries an & mnemonic marker that a tool button caption drops.
            QCOMPARE(caption("bHome"), LoadText(txt::MenuHelpContents).remove('&'));

            // Context 70 maps to ../outside.html, which leaves the guide's folder, so the window
            // shows a problem message with the entry instead of the file.
            help.ShowHelpContext(70);
            const QString problem = help.Browser()->toPlainText();
            QVERIFY(problem.contains(LoadText(txt::HelpNotAvailable)));
            QVERIFY(problem.contains(LoadText(txt::HelpInvalidEntry) + "../outside.html"));
            QCOMPARE(help.windowTitle(), LoadText(txt::MenuHelp).remove('&'));

            // Context 80 maps to gone.html, absent in both folders; the reported path is in the
            // current language's folder.
            help.ShowHelpContext(80);
            QVERIFY(help.Browser()->toPlainText().contains(
                LoadText(txt::HelpPageNotFound) +
                guide.Path(language == Language::English ? "en/gone.html" : "ru/gone.html")));
            help.close();
        }
    }

    // Qt blocks every window but a modal dialog's own children while the dialog runs.
    void helpFromAModalDialogCanBeScrolledAndOutlivesIt() {
        TestGuide guide;
        THelpWindow help;
        // Held in a unique_ptr so the dialog can be destroyed mid-test, showing that the help
        // window is not among its children.
        auto dialog = std::make_unique<QDialog>();
        bool scrolled = false;
        // Armed before exec, because exec blocks; the action then runs inside the dialog's own
        // loop, while the dialog is modal.
        marv::test::WhenShown(marv::test::ModalOf<QDialog>(), [&](QWidget* modal) {
            help.ShowHelpContext(60);
            scrolled = PageDownScrolls(help);
            modal->close();
        });
        dialog->exec();
        QVERIFY(scrolled);
        dialog.reset(); // the dialog's children go with it; the help window must not
        QVERIFY(help.isVisible());
        QVERIFY(help.parentWidget() == nullptr);
        // After the dialog is gone, keys still reach the help window.
        QVERIFY(PageDownScrolls(help));
    }

    // Help shown in a dialog stays readable in a message box on top of it and, when the box
    // closes, in the dialog again.
    void helpFollowsNestedModalDialogs() {
        TestGuide guide;
        THelpWindow help;
        QDialog outer;
        bool inOuter = false, inInner = false, backInOuter = false;
        // The outer action opens a second modal dialog with its own WhenShown, so the help window
        // is scrolled under the outer dialog, under the inner one, and again under the outer one
        // once inner.exec returns.
        marv::test::WhenShown(marv::test::ModalOf<QDialog>(), [&](QWidget* modal) {
            help.ShowHelpContext(60);
            inOuter = PageDownScrolls(help);
            QDialog inner(modal);
            marv::test::WhenShown(
                [&inner] { return QApplication::activeModalWidget() == &inner ? &inner : nullptr; },
                [&](QWidget*) {
                    inInner = PageDownScrolls(help);
                    inner.close();
                });
            inner.exec();
            backInOuter = PageDownScrolls(help);
            modal->close();
        });
        outer.exec();
        QVERIFY(inOuter);
        QVERIFY(inInner);
        QVERIFY(backInOuter);
    }

    void f1InTheHelpWindowStaysOnThePage() {
        TestGuide guide;
        THelpWindow help;
        help.ShowHelpContext(60);
        // F1 is sent to the browser itself; the page must still be long.html afterwards.
        QTest::keyClick(help.Browser(), Qt::Key_F1);
        QCOMPARE(help.Browser()->source().fileName(), QStringLiteral("long.html"));
    }
};

// Creates the QApplication that the widgets need and runs every private slot of TestAboutHelp.
QTEST_MAIN(TestAboutHelp)
#include "tst_about_help.moc"
