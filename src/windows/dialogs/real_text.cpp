/*
 * Formats numbers for the options dialogs' fields and checks typed text against a decimal pattern
 * before a C-locale conversion.
 */
#include "real_text.h"

#include "graphs/model/graph_math.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace marv {

QString RealFieldText(double value, int digits) {
    return FormatValue(value, digits, 255);
}

std::optional<double> ParseRealText(const QString& text) {
    // Stricter than QLocale alone: no group separators, no "inf" or "nan" words.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?(\d+[.,]?\d*|[.,]\d+)([eE][+-]?\d+)?$)"));
    QString trimmed = text.trimmed();
    if (!decimal.match(trimmed).hasMatch()) return std::nullopt;
    // The pattern allows at most one comma, the decimal one; the C locale reads only a point, so
    // "1,5" becomes 1.5.
    trimmed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace marv
