#pragma once
// Scripted message and progress services for tests and batch runs: answers come from a queue,
// every shown message is recorded.
#include "file_dialogs.h"
#include "ui_services.h"

#include <QList>
#include <deque>
#include <optional>

namespace marv {

struct ShownMessage {
    QString text;
    int kind;
    int buttons;
};

class ScriptedMessages : public IMessageService {
public:
    ScriptedMessages() { previous_ = SetMessageService(this); }
    ~ScriptedMessages() override { SetMessageService(previous_); }
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    // Queue the result of the next message; without a queued answer OK (1) is returned for a
    // box holding OK, else Cancel (2).
    void Answer(int result) { answers_.push_back(result); }

    int ShowMessage(const QString& text, int kind, int buttons) override {
        shown.push_back({text, kind, buttons});
        if (!answers_.empty()) {
            int r = answers_.front();
            answers_.pop_front();
            return r;
        }
        return (buttons & BtnOk) ? ResultOk : ResultCancel;
    }

    QList<ShownMessage> shown;

private:
    std::deque<int> answers_;
    IMessageService* previous_ = nullptr;
};

// Runs jobs inline; with stopAtStep >= 0 the user "confirms Stop" at that step.
class ScriptedProgressRunner : public IProgressRunner {
public:
    explicit ScriptedProgressRunner(int stopAtStep = -1) : stopAtStep_(stopAtStep) {
        previous_ = SetProgressRunner(this);
    }
    ~ScriptedProgressRunner() override { SetProgressRunner(previous_); }
    ScriptedProgressRunner(const ScriptedProgressRunner&) = delete;
    ScriptedProgressRunner& operator=(const ScriptedProgressRunner&) = delete;

    void Run(const QString& title, const std::function<void(IProgress&)>& job) override {
        titles.push_back(title);
        positions.clear();
        InlineProgress progress(stopAtStep_, [this](int p) { positions.push_back(p); });
        job(progress);
    }

    QList<QString> titles;
    QList<int> positions;

private:
    int stopAtStep_;
    IProgressRunner* previous_ = nullptr;
};

// File dialogs answered from a queue (an empty answer, or none left, is a cancel); every
// request is recorded.
class ScriptedFileDialogs : public IFileDialogs {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override {
        return Next(request);
    }
    std::optional<QString> SaveFile(const FileDialogRequest& request) override {
        return Next(request);
    }

    std::deque<std::optional<QString>> Answers;
    QList<FileDialogRequest> Requests;

private:
    std::optional<QString> Next(const FileDialogRequest& request) {
        Requests.push_back(request);
        if (Answers.empty()) return std::nullopt;
        std::optional<QString> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

} // namespace marv
