#pragma once
// The progress window: a bar and a Stop button shown while a computation runs on a worker
// thread. The interface thread waits in the window's own event loop, so only the window's Stop
// button takes input; the worker reports progress through IProgress and is aborted at its next
// step once the user has confirmed Stop.
#include "shell/core/font_rec.h"
#include "shell/core/ui_services.h"

#include <QDialog>
#include <atomic>

class QEventLoop;
class QProgressBar;
class QPushButton;

namespace marv {

class TFormShowProcess : public QDialog, public IProgressRunner {
    Q_OBJECT
public:
    explicit TFormShowProcess(QWidget* parent = nullptr);
    ~TFormShowProcess() override;

    // Shows the window with the given title, runs the job on a worker thread and returns when the
    // job has finished and the window is hidden; the job's exception (EAbort after a confirmed
    // Stop, or any other) is rethrown here. Must be called from the interface thread; a call from
    // inside a running job (another thread) runs the nested job inline on the same progress.
    void Run(const QString& title, const std::function<void(IProgress&)>& job) override;

    void ApplyTexts(); // the Stop button's caption (text 143)
    void SetInterfaceFont(const TFontRec& rec);

    // The bar's position as the window shows it (interface thread).
    int ShownPercent() const;

protected:
    void reject() override;                       // Escape does nothing
    void closeEvent(QCloseEvent* event) override; // nor does closing the window

private:
    class WorkerProgress;

    void StopClicked();
    void PostPercent(int percent); // any thread
    void WorkerFinished();         // interface thread

    QProgressBar* gauge_;
    QPushButton* stop_;

    // Shared with the worker thread.
    std::atomic<int> percent_{0};
    std::atomic<bool> updatePosted_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<bool> active_{false}; // a job is running behind the window

    // Interface thread only.
    bool running_ = false;
    bool finished_ = false;
    bool questionOpen_ = false;
    QEventLoop* loop_ = nullptr;
    TFontRec font_;
};

} // namespace marv
