#pragma once
// Real numbers as the options dialogs show and read them.
#include <QString>
#include <optional>

namespace marv {

// The text of a number field: FormatValue with the given digits after the point ("0.0" within
// 1e-8 of zero), never cut short.
QString RealFieldText(double value, int digits);

// A decimal real typed by the user: optional sign, digits with a point (or a comma, as Russian
// users type it) and an optional exponent, blanks around allowed. Nothing for anything else,
// infinities and NaN included.
std::optional<double> ParseRealText(const QString& text);

} // namespace marv
