#pragma once
// The failure of a computation of the numerical engine: it carries only its message.
#include <QString>

#include <stdexcept>

namespace marv {

// The texts the engine fails with.
enum class MathemText : int {
    ZeroMatrix = 373,        // "All elements of the correlation marix equal zero."
    CantForecast = 374,      // "Can't forecast!"
    NoForecast = 375,        // "It will be no forecast!"
    ValuesOverflow = 1002,   // "The values of the series are too large: the computation overflows."
    ForecastTooLong = 1003,  // "... at most %d points can be forecast."
    GroupingNeedsTwo = 1300, // "Grouping needs at least two components."
    FastTooManyComponents = 1400, // "The fast method finds fewer than L - 1 components: ..."
    FastTooLarge = 1401,          // "Too many components for the fast method at this lag: ..."
    FastNoConvergence = 1402,     // "The fast decomposition did not converge within %d ..."
};

// The text in the current language, its "%d" (if any) filled with number.
QString MathemMessage(MathemText text, int number = 0);

class EMathem : public std::runtime_error {
public:
    // The text in the current language.
    explicit EMathem(MathemText text);
    // The text with its "%d" filled with number.
    EMathem(MathemText text, int number);
    explicit EMathem(const QString& message);

    const QString& Message() const { return message_; }
    // The text number, or 0 for a free message.
    int TextNumber() const { return number_; }

private:
    QString message_;
    int number_ = 0;
};

} // namespace marv
