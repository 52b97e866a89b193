#pragma once
// The modal interactions every part goes through. The program installs the window-backed
// implementations at start; tests install scripted ones, so no test blocks on a modal loop.
#include <QString>
#include <functional>
#include <memory>

namespace marv {

// Message box kinds: the kind selects the title and picture.
enum MsgKind : int {
    MsgWarning = 0,
    MsgError = 1,
    MsgInformation = 2,
    MsgConfirmation = 3,
    MsgPlain = 4
};

// Button bits of a button set and the results the buttons return.
enum MsgButton : int {
    BtnYes = 1 << 0,
    BtnNo = 1 << 1,
    BtnOk = 1 << 2,
    BtnCancel = 1 << 3,
    BtnAbort = 1 << 4,
    BtnRetry = 1 << 5,
    BtnIgnore = 1 << 6,
    BtnAll = 1 << 7,
    BtnHelp = 1 << 8,
};
inline constexpr int ButtonsOk = BtnOk;                               // 4
inline constexpr int ButtonsYesCancel = BtnYes | BtnCancel;           // 9
inline constexpr int ButtonsYesNoCancel = BtnYes | BtnNo | BtnCancel; // 11

enum MsgResult : int {
    ResultOk = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
    ResultAll = 8,
};

class IMessageService {
public:
    virtual ~IMessageService() = default;
    // Shows a message modally and returns the result of the pressed button (2 when closed
    // otherwise).
    virtual int ShowMessage(const QString& text, int kind, int buttons) = 0;
};

// What a computation sees of the progress window. Safe to call from the computing thread.
class IProgress {
public:
    virtual ~IProgress() = default;
    // Sets the bar to percent (0..100); throws EAbort once the user has confirmed Stop.
    virtual void Step(int percent) = 0;
    // The bar's current position.
    virtual int Current() const = 0;
    // True once the user has confirmed Stop (the next Step throws).
    virtual bool StopRequested() const = 0;
};

// Runs a computation behind the progress window. The window version runs the job on a worker
// thread while the window is shown modally; the job's exception (EAbort included) is rethrown
// in the caller's thread once the window is hidden.
class IProgressRunner {
public:
    virtual ~IProgressRunner() = default;
    virtual void Run(const QString& title, const std::function<void(IProgress&)>& job) = 0;
};

// The services in force. Never null: until something is installed, messages are answered with
// Cancel and jobs run inline without a window (what a command-line or test run needs).
IMessageService& Messages();
IProgressRunner& ProgressRunner();

// Installs services (nullptr restores the silent default); returns the previous one.
IMessageService* SetMessageService(IMessageService* service);
IProgressRunner* SetProgressRunner(IProgressRunner* runner);

// Shorthand used everywhere: an error with an OK button.
inline void ShowError(const QString& text) {
    Messages().ShowMessage(text, MsgError, ButtonsOk);
}

// A progress that counts steps inline and aborts when asked; used by the default runner, the
// command-line tool and tests. stopAtStep < 0 never stops.
class InlineProgress : public IProgress {
public:
    explicit InlineProgress(int stopAtStep = -1, std::function<void(int)> onStep = {})
        : stopAtStep_(stopAtStep), onStep_(std::move(onStep)) {}
    void Step(int percent) override;
    int Current() const override { return current_; }
    bool StopRequested() const override { return stopped_; }
    int Steps() const { return steps_; }

private:
    int stopAtStep_;
    std::function<void(int)> onStep_;
    int current_ = 0;
    int steps_ = 0;
    bool stopped_ = false;
};

} // namespace marv
