/*
 * Builds the engine's failure messages: a text is looked up by its number, replaced by a built-in
 * English wording when the table gives nothing, and its "%d" filled in. EMathem's constructors all
 * funnel into the one taking a finished message, which stores it for both what() and Message().
 */
#include "stages/engine/mathem_error.h"

#include "shell/core/texts.h"

namespace marv {
namespace {

// What the message says when the text table has no entry (a table still being filled).
QString FallbackText(MathemText text) {
    switch (text) {
    case MathemText::ZeroMatrix:
        return QStringLiteral("All elements of the correlation marix equal zero.");
    case MathemText::CantForecast:
        return QStringLiteral("Can't forecast!");
    case MathemText::NoForecast:
        return QStringLiteral("It will be no forecast!");
    case MathemText::ValuesOverflow:
        return QStringLiteral("The values of the series are too large: the computation overflows.");
    case MathemText::ForecastTooLong:
        return QStringLiteral("The series with its forecast may hold at most 8191 points: at most "
                              "%d points can be forecast.");
    case MathemText::GroupingNeedsTwo:
        return QStringLiteral("Grouping needs at least two components.");
    case MathemText::FastTooManyComponents:
        return QStringLiteral("The fast method finds fewer than L - 1 components: at most %d at "
                              "this lag.");
    case MathemText::FastTooLarge:
        return QStringLiteral("Too many components for the fast method at this lag: at most %d.");
    case MathemText::FastNoConvergence:
        return QStringLiteral("The fast decomposition did not converge within %d restarts; no "
                              "results are kept.");
    }
    // Reached only for a MathemText value that no case names, such as one cast from another int;
    // the message is then empty.
    return {};
}

} // namespace

QString MathemMessage(MathemText text, int number) {
    QString s = LoadText(static_cast<int>(text));
    if (s.isEmpty()) s = FallbackText(text);
    // Replaces every "%d"; a text without one is unchanged. Example: ForecastTooLong with number
    // 8091 ends in "at most 8091 points can be forecast."
    return s.replace(QStringLiteral("%d"), QString::number(number));
}

EMathem::EMathem(MathemText text) : EMathem(text, 0) {}

// The delegated constructor leaves number_ at 0, so the text number is set here, after it.
EMathem::EMathem(MathemText text, int number) : EMathem(MathemMessage(text, number)) {
    number_ = static_cast<int>(text);
}

// The message is kept twice: converted for std::runtime_error::what() and as the QString that
// Message() returns.
EMathem::EMathem(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace marv
