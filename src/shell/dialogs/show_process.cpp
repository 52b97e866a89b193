#include "show_process.h"

#include "interface_font.h"
#include "shell/core/abort.h"
#include "shell/core/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <exception>
#include <thread>

namespace marv {
namespace {

constexpr int kClientWidth = 379;
constexpr int kClientHeight = 98;

} // namespace

// What the job sees; every call may come from the worker thread.
class TFormShowProcess::WorkerProgress : public IProgress {
public:
    explicit WorkerProgress(TFormShowProcess& form) : form_(form) {}
    void Step(int percent) override {
        form_.PostPercent(std::clamp(percent, 0, 100));
        if (form_.stopRequested_.load()) throw EAbort();
    }
    int Current() const override { return form_.percent_.load(); }
    bool StopRequested() const override { return form_.stopRequested_.load(); }

private:
    TFormShowProcess& form_;
};

TFormShowProcess::TFormShowProcess(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormShowProcess"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kClientWidth, kClientHeight);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, kClientWidth - 16, 36);

    gauge_ = new QProgressBar(panel);
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(true);
    gauge_->setGeometry(4, 4, panel->width() - 8, panel->height() - 8);
    // Red bar whatever the style draws by default.
    gauge_->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #808080; background: white; text-align: center; }"
        "QProgressBar::chunk { background-color: #d01010; }"));

    stop_ = new QPushButton(this);
    stop_->setObjectName(QStringLiteral("bStop"));
    stop_->setGeometry((kClientWidth - 105) / 2, 54, 105, 34);
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, &TFormShowProcess::StopClicked);

    ApplyTexts();
}

TFormShowProcess::~TFormShowProcess() = default;

void TFormShowProcess::ApplyTexts() {
    stop_->setText(LoadText(143));
}

void TFormShowProcess::SetInterfaceFont(const TFontRec& rec) {
    font_ = rec;
    ApplyInterfaceFont(*this, rec);
}

int TFormShowProcess::ShownPercent() const {
    return gauge_->value();
}

void TFormShowProcess::reject() {}

void TFormShowProcess::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TFormShowProcess::PostPercent(int percent) {
    percent_.store(percent);
    // One queued update at a time, however often the job steps; it shows the latest value.
    if (updatePosted_.exchange(true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updatePosted_.store(false);
            gauge_->setValue(percent_.load());
        },
        Qt::QueuedConnection);
}

void TFormShowProcess::Run(const QString& title, const std::function<void(IProgress&)>& job) {
    if (QThread::currentThread() != thread()) {
        // A job that starts a sub-computation runs it on its own worker, on the same bar and
        // Stop; outside any computation a foreign thread just runs the job without a window.
        if (active_.load()) {
            WorkerProgress progress(*this);
            job(progress);
        } else {
            InlineProgress progress;
            job(progress);
        }
        return;
    }
    if (running_) {
        // Started again from the interface thread while a computation is shown (a nested event
        // loop): give the second computation its own window.
        TFormShowProcess second(parentWidget());
        second.SetInterfaceFont(font_);
        second.stop_->setText(stop_->text());
        second.Run(title, job);
        return;
    }

    running_ = true;
    finished_ = false;
    questionOpen_ = false;
    stopRequested_.store(false);
    percent_.store(0);
    active_.store(true);
    gauge_->setValue(0);
    setWindowTitle(title);

    if (const QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.topLeft() + QPoint((area.width() - width()) / 2, (area.height() - height()) / 2));
    }
    stop_->setEnabled(true);
    show();
    raise();
    activateWindow();

    WorkerProgress progress(*this);
    std::exception_ptr failure;
    QEventLoop loop;
    loop_ = &loop;
    {
        std::jthread worker([&] {
            try {
                job(progress);
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(
                this, [this] { WorkerFinished(); }, Qt::QueuedConnection);
        });
        while (!finished_) {
            if (isVisible()) {
                loop.exec();
            } else {
                // Stop was confirmed and the window is gone: wait for the job to unwind without
                // letting the user start anything else meanwhile.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                loop.exec(QEventLoop::ExcludeUserInputEvents);
                QApplication::restoreOverrideCursor();
            }
        }
    } // joins the worker; it has nothing left to do but return
    loop_ = nullptr;
    active_.store(false);
    hide();
    running_ = false;
    if (failure) std::rethrow_exception(failure);
}

void TFormShowProcess::WorkerFinished() {
    finished_ = true;
    if (loop_) loop_->quit();
    // The result wins over an open Stop question: close it, its answer no longer matters.
    if (questionOpen_) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }
}

void TFormShowProcess::StopClicked() {
    if (!running_ || finished_ || questionOpen_) return;
    QApplication::beep();
    questionOpen_ = true;
    stop_->setEnabled(false);
    const int answer = Messages().ShowMessage(LoadText(142), MsgConfirmation, ButtonsYesCancel);
    questionOpen_ = false;
    stop_->setEnabled(true);
    if (finished_) return; // the job ended while the question was open
    if (answer == ResultCancel) return;
    stopRequested_.store(true);
    hide();
    if (loop_) loop_->quit(); // continue waiting without user input
}

} // namespace marv
