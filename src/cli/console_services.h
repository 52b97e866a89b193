#pragma once
// Message and progress services of the command-line tool: messages go to standard error, the
// progress is a text bar on standard error when that is a terminal.
#include "shell/core/ui_services.h"

#include <cstdio>

namespace marv::cli {

class ConsoleMessages : public IMessageService {
public:
    explicit ConsoleMessages(std::FILE* err) : err_(err) {}
    // Prints the text as one line; answers OK where the box has OK, else Cancel.
    int ShowMessage(const QString& text, int kind, int buttons) override;

private:
    std::FILE* err_;
};

class ConsoleProgress : public IProgress {
public:
    // bar: draw the bar (only when err is a terminal).
    ConsoleProgress(std::FILE* err, bool bar, const QString& title);
    ~ConsoleProgress() override;
    void Step(int percent) override;
    int Current() const override { return current_; }
    bool StopRequested() const override { return false; }

private:
    std::FILE* err_;
    bool bar_;
    QString title_;
    int current_ = 0;
    int drawn_ = -1;
};

// Runs the stages' computations inline behind a ConsoleProgress titled as the stage.
class ConsoleProgressRunner : public IProgressRunner {
public:
    ConsoleProgressRunner(std::FILE* err, bool bar) : err_(err), bar_(bar) {}
    void Run(const QString& title, const std::function<void(IProgress&)>& job) override;

private:
    std::FILE* err_;
    bool bar_;
};

} // namespace marv::cli
