/*
 * Keeps the message and progress services in force behind two global pointers that always point
 * somewhere: the file-local silent box and inline runner stand in whenever nothing, or nullptr, is
 * installed.
 */
#include "ui_services.h"

#include "abort.h"

namespace marv {
namespace {

class SilentMessages : public IMessageService {
public:
    int ShowMessage(const QString&, int, int) override { return ResultCancel; }
};

class InlineRunner : public IProgressRunner {
public:
    void Run(const QString&, const std::function<void(IProgress&)>& job) override {
        InlineProgress progress;
        // Runs on the caller's thread, so an EAbort from Step reaches the caller directly.
        job(progress);
    }
};

SilentMessages g_silentMessages;
InlineRunner g_inlineRunner;
IMessageService* g_messages = &g_silentMessages;
IProgressRunner* g_runner = &g_inlineRunner;

} // namespace

IMessageService& Messages() {
    return *g_messages;
}
IProgressRunner& ProgressRunner() {
    return *g_runner;
}

IMessageService* SetMessageService(IMessageService* service) {
    IMessageService* previous = g_messages;
    g_messages = service ? service : &g_silentMessages;
    return previous;
}

IProgressRunner* SetProgressRunner(IProgressRunner* runner) {
    IProgressRunner* previous = g_runner;
    g_runner = runner ? runner : &g_inlineRunner;
    return previous;
}

void InlineProgress::Step(int percent) {
    current_ = percent;
    ++steps_;
    if (onStep_) onStep_(percent);
    // With stopAtStep 3 the third call throws; stopped_ stays set, so every later call throws too,
    // each after onStep has seen its value.
    if (stopAtStep_ >= 0 && steps_ >= stopAtStep_) stopped_ = true;
    if (stopped_) throw EAbort();
}

} // namespace marv
