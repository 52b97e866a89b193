/*
 * Tests the message box TDialogBox: which buttons it shows, and in what order and where; which one
 * has the focus; what each button returns; and how the box grows with the text. ShowAndPress arms
 * WhenShown before calling ShowMessage, which blocks until the box closes. While the box is open,
 * Inspect records its state into a Seen, and the finishing action then presses a button or closes
 * the box. The sizes checked are fixed numbers: 105-pixel buttons with a 34-pixel height, 15-pixel
 * margins and gaps, and a 111-pixel height for one line.
 */
#include "modal_driver.h"
#include "shell/core/texts.h"
#include "shell/dialogs/dialog_box.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

using namespace marv;
using marv::test::ModalOf;
using marv::test::WhenShown;

namespace {

// What the box looked like while it was open.
struct Seen {
    // Size of the box while it was open, used against the fixed margins and button widths.
    QSize client;
    QStringList visible; // object names of the visible buttons, left to right
    // x of each visible button, in the same order as visible.
    QList<int> lefts;
    QString focus;
    // Geometry of Lab_Message in the box's coordinates.
    QRect label;
    QString title;
    // True when the Picture label holds a pixmap.
    bool picture = false;
};

// Hidden buttons are skipped and the rest sorted by x, so the names read as the user sees them,
// whatever order findChildren returns.
Seen Inspect(QWidget* box) {
    Seen seen;
    seen.client = box->size();
    QList<QPushButton*> buttons;
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->isVisible()) buttons << b;
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* b : buttons) {
        seen.visible << b->objectName();
        seen.lefts << b->x();
    }
    if (QWidget* f = box->focusWidget()) seen.focus = f->objectName();
    // Assumes Lab_Message and Picture always exist in a TDialogBox; findChild returning null would
    // crash here.
    seen.label = box->findChild<QLabel*>(QStringLiteral("Lab_Message"))->geometry();
    seen.title = box->windowTitle();
    const QLabel* picture = box->findChild<QLabel*>(QStringLiteral("Picture"));
    seen.picture = !picture->pixmap().isNull();
    return seen;
}

// Shows a message, inspects the box and presses the named button (or runs `finish`).
int ShowAndPress(TDialogBox& box, const QString& text, int kind, int buttons, Seen& seen,
                 std::function<void(QWidget*)> finish) {
    // Seen is captured by reference and filled inside the box's loop, before ShowMessage returns
    // to the caller.
    WhenShown(ModalOf<TDialogBox>(), [&seen, finish](QWidget* w) {
        seen = Inspect(w);
        finish(w);
    });
    return box.ShowMessage(text, kind, buttons);
}

std::function<void(QWidget*)> Press(const char* name) {
    // Captures only the pointer, so the named string must outlive the click; the literals passed
    // here are static.
    return [name](QWidget* w) {
        QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }

    void okAloneIsCentred() {
        TDialogBox box;
        Seen seen;
        const int result = ShowAndPress(box, QStringLiteral("Done."), MsgInformation, ButtonsOk,
                                        seen, Press("bOk"));
        QCOMPARE(result, int(ResultOk));
        QCOMPARE(seen.visible, QStringList{QStringLiteral("bOk")});
        // A single button is centred: for a client width w, its left is (w - 105) / 2.
        QCOMPARE(seen.lefts.front(), (seen.client.width() - 105) / 2);
        // One line of text gives the minimum height of 111.
        QCOMPARE(seen.client.height(), 111);
        QCOMPARE(seen.focus, QStringLiteral("bOk"));
        QCOMPARE(seen.title, LoadText(135));
        QVERIFY(seen.picture);
    }

    void yesNoCancelInOrderWithFocusOnCancel() {
        TDialogBox box;
        Seen seen;
        ShowAndPress(box, QStringLiteral("Save?"), MsgConfirmation, ButtonsYesNoCancel, seen,
                     Press("bCancel"));
        QCOMPARE(seen.visible, (QStringList{QStringLiteral("bYes"), QStringLiteral("bNo"),
                                            QStringLiteral("bCancel")}));
        // Lefts step by 120, a 105 button plus a 15 gap, from a 15 margin: 15, 135, 255; the last
        // ends at 360, and a 15 margin gives the width of 375.
        QCOMPARE(seen.lefts, (QList<int>{15, 135, 255}));
        QCOMPARE(seen.client.width(), 375);
        QCOMPARE(seen.focus, QStringLiteral("bCancel"));
    }

    void eachButtonReturnsItsResult_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << ButtonsYesNoCancel << "bYes" << int(ResultYes);
        QTest::newRow("no") << ButtonsYesNoCancel << "bNo" << int(ResultNo);
        QTest::newRow("cancel") << ButtonsYesCancel << "bCancel" << int(ResultCancel);
        // Buttons can be any combination of Btn flags, not just the named Buttons sets.
        QTest::newRow("abort") << int(BtnAbort | BtnRetry | BtnIgnore) << "bAbort"
                               << int(ResultAbort);
        QTest::newRow("retry") << int(BtnAbort | BtnRetry | BtnIgnore) << "bRetry"
                               << int(ResultRetry);
        QTest::newRow("ignore") << int(BtnAbort | BtnRetry | BtnIgnore) << "bIgnore"
                                << int(ResultIgnore);
        QTest::newRow("all") << int(BtnAll | BtnCancel) << "bAll" << int(ResultAll);
    }
    void eachButtonReturnsItsResult() {
        QFETCH(int, buttons);
        QFETCH(QString, press);
        QFETCH(int, result);
        TDialogBox box;
        Seen seen;
        // The QByteArray stays alive for the whole test, because Press keeps only its char
        // pointer.
        const QByteArray name = press.toLatin1();
        QCOMPARE(ShowAndPress(box, QStringLiteral("?"), MsgWarning, buttons, seen,
                              Press(name.constData())),
                 result);
    }

    void closingOtherwiseReturnsCancel_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close") << false;
        QTest::newRow("escape") << true;
    }
    // Both the window's close and Escape must give ResultCancel, even when a Cancel button is not
    // what was pressed.
    void closingOtherwiseReturnsCancel() {
        QFETCH(bool, escape);
        TDialogBox box;
        Seen seen;
        const int result = ShowAndPress(box, QStringLiteral("x"), MsgError, ButtonsYesNoCancel,
                                        seen, [escape](QWidget* w) {
                                            if (escape)
                                                QTest::keyClick(w, Qt::Key_Escape);
                                            else
                                                w->close();
                                        });
        QCOMPARE(result, int(ResultCancel));
    }

    void longMessageWidensTheBox() {
        TDialogBox box;
        // The same box shows both messages, so the second layout must be recomputed rather than
        // left from the first.
        Seen shortSeen, longSeen;
        ShowAndPress(box, QStringLiteral("Short"), MsgWarning, ButtonsYesNoCancel, shortSeen,
                     Press("bYes"));
        const QString text(200, QLatin1Char('W'));
        ShowAndPress(box, text, MsgWarning, ButtonsYesNoCancel, longSeen, Press("bYes"));
        QVERIFY(longSeen.client.width() > shortSeen.client.width());
        // The label ends 15 pixels before the right edge.
        QCOMPARE(longSeen.label.x() + longSeen.label.width() + 15, longSeen.client.width());
        QVERIFY(longSeen.label.width() >= box.fontMetrics().horizontalAdvance(text));
        // Three 105-pixel buttons with two 15-pixel gaps make 345 pixels, centred in the wider
        // box.
        const int rowWidth = 3 * 105 + 2 * 15;
        QCOMPARE(longSeen.lefts.front(), (longSeen.client.width() - rowWidth) / 2);
        QCOMPARE(longSeen.client.height(), 111);
    }

    void linesOfTextGrowTheHeight() {
        TDialogBox box;
        Seen seen;
        ShowAndPress(box, QStringLiteral("one\ntwo\nthree\nfour\nfive"), MsgError, ButtonsOk, seen,
                     Press("bOk"));
        QVERIFY(seen.client.height() > 111);
        QVERIFY(seen.label.y() >= 15);
        // The height stacks up from the label: the pixel after its bottom (QRect::bottom is y +
        // height - 1), a 15 gap, the 34 of the buttons, and a 15 margin.
        QCOMPARE(seen.client.height(), seen.label.bottom() + 1 + 15 + 34 + 15);
    }

    void markupIsShownAsText() {
        TDialogBox box;
        Seen seen;
        ShowAndPress(box, QStringLiteral("<b>file</b>"), MsgError, ButtonsOk, seen, Press("bOk"));
        // Plain text format means the tags are shown as written rather than rendered bold.
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Lab_Message"))->textFormat(),
                 Qt::PlainText);
    }

    void plainKindHasNoTitleNorPicture() {
        TDialogBox box;
        Seen seen;
        ShowAndPress(box, QStringLiteral("x"), MsgPlain, ButtonsOk, seen, Press("bOk"));
        QVERIFY(seen.title.isEmpty());
        QVERIFY(!seen.picture);
    }

    void helpDoesNotClose() {
        TDialogBox box;
        // Counts helpRequested emissions; the box must emit it and stay open rather than return.
        QSignalSpy help(&box, &TDialogBox::helpRequested);
        bool stillOpen = false;
        Seen seen;
        const int result =
            ShowAndPress(box, QStringLiteral("x"), MsgWarning, int(BtnOk | BtnHelp), seen,
                         [&stillOpen](QWidget* w) {
                             QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bHelp")),
                                               Qt::LeftButton);
                             stillOpen = w->isVisible();
                             QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("bOk")),
                                               Qt::LeftButton);
                         });
        QVERIFY(stillOpen);
        QCOMPARE(help.count(), 1);
        QCOMPARE(result, int(ResultOk));
        QCOMPARE(seen.focus, QStringLiteral("bHelp")); // the highest bit shown
    }

    void captionsFollowTheLanguage() {
        TDialogBox box;
        // ApplyTexts has to be called after the language changes; the captions are checked after
        // it.
        SetLanguage(Language::Russian);
        box.ApplyTexts();
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("bYes"))->text(), LoadText(97));
        // The Ok caption is the same in both languages, while the others come from the text table.
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("bOk"))->text(), QStringLiteral("Ok"));
        SetLanguage(Language::English);
        box.ApplyTexts();
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("bOk"))->text(), QStringLiteral("Ok"));
        QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("bCancel"))->text(), LoadText(77));
    }

    void callFromAnotherThreadIsShownByTheInterfaceThread() {
        TDialogBox box;
        int result = 0;
        // Armed on the test's thread before the worker starts; the worker's ShowMessage must make
        // the box appear on the interface thread, where this timer runs.
        WhenShown(ModalOf<TDialogBox>(), Press("bNo"));
        std::unique_ptr<QThread> worker(QThread::create(
            [&] { result = box.ShowMessage(QStringLiteral("?"), MsgConfirmation, 11); }));
        worker->start();
        QElapsedTimer clock;
        clock.start();
        // The interface thread keeps handling events, so the box can be shown and pressed, until
        // the worker ends or 10 seconds pass.
        while (!worker->isFinished() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // wait bounds the join, so a worker still blocked fails the test instead of hanging it.
        QVERIFY(worker->wait(1000));
        QCOMPARE(result, int(ResultNo));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
