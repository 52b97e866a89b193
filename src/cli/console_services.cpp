/*
 * Console forms of the message and progress services. Messages become one prefixed line on the
 * error stream. The runner runs each job inline against its own ConsoleProgress, which redraws a
 * forty-column text bar in place on one line. That line is ended by the progress object's
 * destructor when the job returns.
 */
#include "cli/console_services.h"

#include <algorithm>

namespace marv::cli {

int ConsoleMessages::ShowMessage(const QString& text, int, int buttons) {
    QString line = text;
    // Carriage returns and newlines become spaces, so each message stays on the single prefixed
    // line.
    line.replace('\r', ' ').replace('\n', ' ');
    std::fprintf(err_, "marvolenti-cli: %s\n", line.toUtf8().constData());
    std::fflush(err_);
    // No one can answer a console box, so any box that offers OK counts as accepted and any other
    // gets Cancel.
    return (buttons & BtnOk) ? ResultOk : ResultCancel;
}

ConsoleProgress::ConsoleProgress(std::FILE* err, bool bar, const QString& title)
    : err_(err), bar_(bar), title_(title) {}

ConsoleProgress::~ConsoleProgress() {
    // drawn_ stays -1 until the first drawn Step, so a job that never drew a bar leaves no empty
    // line.
    if (bar_ && drawn_ >= 0) {
        std::fprintf(err_, "\n");
        std::fflush(err_);
    }
}

void ConsoleProgress::Step(int percent) {
    current_ = percent;
    // The current value is kept even without a bar, and a repeated percent is not drawn again.
    if (!bar_ || percent == drawn_) return;
    drawn_ = percent;
    constexpr int Width = 40;
    // Clamping affects only the fill, not the printed number: 50 gives 20 of 40 '#', while 150
    // fills all 40 and prints 150%.
    const int filled = std::clamp(percent, 0, 100) * Width / 100;
    // The leading \r returns to the start of the line, so each draw overwrites the one before.
    std::fprintf(err_, "\r%s [%s%s] %3d%%", title_.toUtf8().constData(),
                 QByteArray(filled, '#').constData(), QByteArray(Width - filled, ' ').constData(),
                 percent);
    std::fflush(err_);
}

void ConsoleProgressRunner::Run(const QString& title, const std::function<void(IProgress&)>& job) {
    QString plain = title;
    plain.remove(QLatin1Char('&'));
    ConsoleProgress progress(err_, bar_, plain);
    job(progress);
}

} // namespace marv::cli
