/*
 * Tests TFormShowProcess, the progress window that Run shows while a job runs and hides when the
 * job ends. The job reports through IProgress: Step sets and clamps the percent, Current reads it
 * back, and StopRequested reports a stop. The job runs while the interface keeps handling events,
 * so WhenShown actions can inspect the window or click Stop, with atomics as the flags they share
 * with the job. Stop asks a confirmation through the message service: Yes makes the next Step
 * throw EAbort out of Run, Cancel lets the job go on.
 */
#include "modal_driver.h"
#include "shell/core/abort.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/dialogs/dialog_box.h"
#include "shell/dialogs/show_process.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace marv;
using marv::test::WhenShown;
using namespace std::chrono_literals;

namespace {

// Jobs never wait longer than this for the test's side; a stuck test fails instead of hanging.
constexpr auto kPatience = 10s;

// Polls pred every 2 ms and returns false once kPatience has passed, so a job whose other side
// never acts still ends.
template <class Pred> bool WaitFor(Pred pred) {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Always returns the form; WhenShown still waits until it is visible.
std::function<QWidget*()> Form(TFormShowProcess& form) {
    return [&form]() -> QWidget* { return &form; };
}

void ClickStop(QWidget* form) {
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("bStop")), Qt::LeftButton);
}

} // namespace

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetLanguage(Language::English); }

    void finishedJobHidesTheWindowAndReturns() {
        TFormShowProcess form;
        std::atomic<bool> inspected{false};
        QString title;
        QSize size;
        bool onTop = false, closeButton = true, modal = false;
        WhenShown(Form(form), [&](QWidget* w) {
            title = w->windowTitle();
            size = w->size();
            onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            closeButton = w->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            modal = w->isModal();
            inspected = true;
        });
        int current = -1;
        // Run returns only after the job function returns and the window is hidden.
        form.Run(QStringLiteral("Decomposition"), [&](IProgress& p) {
            for (int i = 0; i <= 100; i += 10) {
                p.Step(i);
                std::this_thread::sleep_for(5ms);
            }
            current = p.Current();
            // Keep running until the window has been looked at.
            (void)WaitFor([&] { return inspected.load(); });
        });
        QVERIFY(!form.isVisible());
        QCOMPARE(current, 100);
        QCOMPARE(form.ShownPercent(), 100);
        QCOMPARE(title, QStringLiteral("Decomposition"));
        // The window is expected at a fixed 379 by 98, always on top, without a close button, and
        // modal.
        QCOMPARE(size, QSize(379, 98));
        QVERIFY(onTop);
        QVERIFY(!closeButton);
        QVERIFY(modal);
    }

    void stopAnsweredCancelLetsTheJobContinue() {
        ScriptedMessages messages;
        // ScriptedMessages stands in for the message service and gives this answer to the Stop
        // question.
        messages.Answer(ResultCancel);
        TFormShowProcess form;
        std::atomic<bool> clicked{false};
        WhenShown(Form(form), [&](QWidget* w) {
            ClickStop(w);
            clicked = true;
        });
        bool sawClick = false, stopped = true;
        form.Run(QStringLiteral("job"), [&](IProgress& p) {
            p.Step(10);
            sawClick = WaitFor([&] { return clicked.load(); });
            for (int i = 20; i <= 100; i += 20)
                p.Step(i); // no abort
            // With Cancel answered, none of the steps after the click throws and no stop stays
            // requested.
            stopped = p.StopRequested();
        });
        QVERIFY(sawClick);
        QVERIFY(!stopped);
        QVERIFY(!form.isVisible());
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, LoadText(142));
        QCOMPARE(messages.shown[0].kind, int(MsgConfirmation));
        // The Stop question is a confirmation with Yes and Cancel.
        QCOMPARE(messages.shown[0].buttons, ButtonsYesCancel);
    }

    void stopAnsweredYesAbortsAtTheNextStep() {
        ScriptedMessages messages;
        messages.Answer(ResultYes);
        TFormShowProcess form;
        std::atomic<bool> clicked{false};
        bool hiddenAfterStop = false;
        WhenShown(Form(form), [&](QWidget* w) {
            ClickStop(w);
            // Answering Yes hides the window at once, before the job reaches its next step.
            hiddenAfterStop = !w->isVisible();
            clicked = true;
        });
        int stepsAfterClick = 0;
        bool reachedEnd = false;
        bool aborted = false;
        try {
            form.Run(QStringLiteral("job"), [&](IProgress& p) {
                p.Step(0);
                // If the click never comes, the job returns normally, and the test then fails on
                // aborted.
                if (!WaitFor([&] { return clicked.load(); })) return;
                for (int i = 1; i <= 100; ++i) {
                    // Counted before the Step, so the first Step after the click, Step(1), throws
                    // EAbort and the count stays at 1.
                    ++stepsAfterClick;
                    p.Step(i);
                }
                reachedEnd = true;
            });
        } catch (const EAbort&) {
            aborted = true;
        }
        QVERIFY(aborted);
        QVERIFY(!reachedEnd);
        QCOMPARE(stepsAfterClick, 1);
        QVERIFY(hiddenAfterStop);
        QVERIFY(!form.isVisible());

        // The next run starts afresh.
        bool finished = false;
        // The same form is used again: the stop from the aborted run must not carry over.
        form.Run(QStringLiteral("again"), [&](IProgress& p) {
            p.Step(50);
            finished = !p.StopRequested();
        });
        QVERIFY(finished);
    }

    void jobExceptionReachesTheCaller() {
        TFormShowProcess form;
        bool caught = false;
        try {
            // Any exception from the job passes out of Run unchanged, and the window is hidden
            // before it does.
            form.Run(QStringLiteral("job"), [](IProgress& p) {
                p.Step(30);
                throw std::runtime_error("singular matrix");
            });
        } catch (const std::runtime_error& e) {
            caught = QByteArray(e.what()) == "singular matrix";
        }
        QVERIFY(caught);
        QVERIFY(!form.isVisible());
    }

    void escapeAndCloseDoNothing() {
        TFormShowProcess form;
        std::atomic<bool> tried{false};
        bool stayed = false;
        WhenShown(Form(form), [&](QWidget* w) {
            // Neither Escape nor close may hide the window or count as Stop.
            QTest::keyClick(w, Qt::Key_Escape);
            w->close();
            stayed = w->isVisible();
            tried = true;
        });
        bool stopped = true;
        form.Run(QStringLiteral("job"), [&](IProgress& p) {
            (void)WaitFor([&] { return tried.load(); });
            p.Step(100);
            stopped = p.StopRequested();
        });
        QVERIFY(stayed);
        QVERIFY(!stopped);
    }

    void stepsAreClampedAndReadBack() {
        TFormShowProcess form;
        std::vector<int> read;
        form.Run(QStringLiteral("job"), [&](IProgress& p) {
            // Out-of-range steps are clamped: 150 reads back as 100 and -5 as 0; then Current() +
            // 25 gives 25.
            for (int v : {40, 150, -5}) {
                p.Step(v);
                read.push_back(p.Current());
            }
            p.Step(p.Current() + 25); // the increments computations use
            read.push_back(p.Current());
        });
        QCOMPARE(read, (std::vector<int>{40, 100, 0, 25}));
        QCOMPARE(form.ShownPercent(), 25);
    }

    void finishingWhileTheQuestionIsOpenWins() {
        // A real message box: the job ends while "Are you sure?" waits for an answer.
        TDialogBox box;
        // A real TDialogBox becomes the message service; the previous service is restored before
        // any check, so a failure does not leave it in place.
        IMessageService* previous = SetMessageService(&box);
        TFormShowProcess form;
        std::atomic<bool> questionShown{false};
        bool questionOnTop = false;
        WhenShown(Form(form), [&](QWidget* w) { ClickStop(w); });
        // The question is left open; the job ends meanwhile, and Run must then return normally and
        // close the question too.
        WhenShown(marv::test::ModalOf<TDialogBox>(), [&](QWidget* question) {
            questionOnTop = question->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            questionShown = true; // and leaves it unanswered
        });
        bool aborted = false;
        try {
            form.Run(QStringLiteral("job"), [&](IProgress& p) {
                p.Step(10);
                (void)WaitFor([&] { return questionShown.load(); });
                p.Step(90);
            });
        } catch (const EAbort&) {
            aborted = true;
        }
        SetMessageService(previous);
        QVERIFY(questionShown.load());
        // The question must carry the stays-on-top flag as well.
        QVERIFY(questionOnTop); // not hidden behind the always-on-top progress window
        QVERIFY(!aborted);
        QVERIFY(!form.isVisible());
        QVERIFY(!box.isVisible());
    }

    void nestedRunFromTheJobSharesTheBarAndStop() {
        ScriptedMessages messages;
        messages.Answer(ResultYes);
        TFormShowProcess form;
        std::atomic<bool> clicked{false};
        WhenShown(Form(form), [&](QWidget* w) {
            ClickStop(w);
            clicked = true;
        });
        bool aborted = false;
        try {
            form.Run(QStringLiteral("outer"), [&](IProgress& outer) {
                outer.Step(5);
                // The inner Run is called from the outer job and uses the same form; the
                // Yes-confirmed Stop makes inner.Step throw, and EAbort passes out of both Runs.
                form.Run(QStringLiteral("inner"), [&](IProgress& inner) {
                    (void)WaitFor([&] { return clicked.load(); });
                    inner.Step(50);
                });
            });
        } catch (const EAbort&) {
            aborted = true;
        }
        QVERIFY(aborted);
    }
};

// Creates the QApplication and runs every private slot of TestProgress.
QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
