// The program's application object: F1 that no window takes opens the help of the window it was
// meant for, wherever it is pressed; what a command lets escape is shown, not lost. Also Qt's own
// texts in the program's language.
#include "../shell_dialogs/modal_driver.h"
#include "shell/application.h"
#include "shell/core/abort.h"
#include "shell/core/scripted_services.h"
#include "shell/dialogs/help_context.h"
#include "shell/qt_translations.h"

#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace marv;

namespace {

TApplication& App() {
    return *static_cast<TApplication*>(QCoreApplication::instance());
}

// A window with a text field, shown; `context` < 0 leaves its help context unset.
struct EditWindow {
    explicit EditWindow(int context) {
        if (context >= 0) SetHelpContext(window, context);
        edit = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        edit->setFocus();
    }
    QWidget window;
    QLineEdit* edit;
};

// A control that gives F1 a meaning of its own.
class OwnF1 : public QLineEdit {
public:
    int pressed = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F1) {
            ++pressed;
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// A command that fails: it throws while handling an event.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> fail) : fail_(std::move(fail)) {}
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) fail_();
        return QObject::event(event);
    }

private:
    std::function<void()> fail_;
};

bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
    QList<int> contexts_;

private slots:
    void init() {
        contexts_.clear();
        App().SetHelpHandler([this](int context) { contexts_ << context; });
    }
    void cleanup() { App().SetHelpHandler({}); }

    // Keys go through the window system (QTest on the QWindow), as a user's do.
    void f1OpensTheContextOfTheWindowItWasPressedIn() {
        {
            EditWindow own(30);
            QTest::keyClick(own.window.windowHandle(), Qt::Key_F1);
            QTest::keyClick(own.window.windowHandle(), Qt::Key_A); // other keys stay with the field
        }
        {
            QWidget frame; // a window without a context of its own takes its parent's
            SetHelpContext(frame, 40);
            auto* child = new QDialog(&frame);
            auto* edit = new QLineEdit(child);
            child->show();
            edit->setFocus();
            QTest::keyClick(child->windowHandle(), Qt::Key_F1);
        }
        {
            QMdiArea frame; // the frame of a child window has the keyboard: the child's page
            SetHelpContext(frame, 10);
            auto* graph = new QWidget;
            SetHelpContext(*graph, 50);
            QMdiSubWindow* sub = frame.addSubWindow(graph);
            frame.show();
            frame.setActiveSubWindow(sub);
            sub->setFocus();
            QCOMPARE(frame.focusWidget(), sub);
            QTest::keyClick(frame.windowHandle(), Qt::Key_F1);
        }
        {
            EditWindow plain(-1); // nothing set anywhere: the contents
            QTest::keyClick(plain.window.windowHandle(), Qt::Key_F1);
            QTest::keyClick(plain.window.windowHandle(), Qt::Key_F1, Qt::ShiftModifier);
        }
        QCOMPARE(contexts_, (QList<int>{30, 40, 50, 10}));
    }

    void aControlWithItsOwnF1KeepsIt() {
        QWidget window;
        SetHelpContext(window, 30);
        auto* edit = new OwnF1;
        edit->setParent(&window);
        window.show();
        edit->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        QCOMPARE(edit->pressed, 1);
        QVERIFY(contexts_.isEmpty());
    }

    // A menu opened from the menu bar passes the key on to the bar; help still opens once.
    void f1InAnOpenMenuOpensHelpOnce() {
        QMainWindow window;
        SetHelpContext(window, 10);
        QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
        menu->addAction(QStringLiteral("Open"));
        window.show();
        window.menuBar()->setActiveAction(menu->menuAction());
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu->windowHandle(), Qt::Key_F1);
        QCOMPARE(contexts_, QList<int>{10});
        menu->close();
    }

    void f1ReachesHelpFromAModalDialog() {
        EditWindow owner(10);
        QDialog dialog(&owner.window);
        SetHelpContext(dialog, 60);
        new QLineEdit(&dialog);
        marv::test::WhenShown(marv::test::ModalOf<QDialog>(), [](QWidget* modal) {
            QTest::keyClick(modal->windowHandle(), Qt::Key_F1);
            QTest::keyClick(modal->windowHandle(), Qt::Key_F1); // a second press opens it again
            modal->close();
        });
        dialog.exec();
        QCOMPARE(contexts_, (QList<int>{60, 60}));
    }

    void escapedErrorsAreShownAndStopIsSilent() {
        ScriptedMessages messages;
        Thrower stopping([] { throw EAbort(); });
        Thrower failing([] { throw std::runtime_error("Disk full"); });
        QEvent command(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&stopping, &command));
        QVERIFY(messages.shown.isEmpty());
        QVERIFY(!QCoreApplication::sendEvent(&failing, &command));
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("Disk full"));
        QCOMPARE(messages.shown[0].kind, int(MsgError));
    }

    void qtDialogsAndMenusSpeakTheProgramsLanguage() {
        auto undoText = [] {
            QLineEdit edit;
            const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
            return menu->actions().constFirst()->text();
        };
        auto fileDialogLabel = [] {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            return dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text();
        };
        const QString englishUndo = undoText();
        const QString englishLabel = fileDialogLabel();
        QVERIFY(!HasCyrillic(englishUndo) && !HasCyrillic(englishLabel));
        {
            QtTranslations translations;
            QVERIFY(translations.Use(Language::Russian));
            QVERIFY2(HasCyrillic(undoText()), qPrintable(undoText()));
            QVERIFY2(HasCyrillic(fileDialogLabel()), qPrintable(fileDialogLabel()));
            QVERIFY(translations.Use(Language::English));
            QCOMPARE(undoText(), englishUndo);
            QVERIFY(translations.Use(Language::Russian));
        }
        QCOMPARE(undoText(), englishUndo); // taken back with the object
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
