/*
 * Splits decoded data lines into delimiter-separated tokens, converts tokens to doubles without
 * involving the locale, and decodes raw lines from CP866, CP1251 or UTF-8. FindToken is the one
 * scanner behind TokenStart, TokenAt and TokenToNumber, while CountTokens counts in a pass of its
 * own. ParseNumber checks the token by hand, builds a plain ASCII string with '.' as its
 * separator, and leaves the conversion to std::from_chars, so neither the decimal comma nor the
 * locale reaches the converter. DecodeDataLine chooses the decoding of a line, and the lenient
 * decoder keeps what it can when a whole-line conversion fails.
 */
#include "tokenizer.h"

#include "shell/core/codepage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace marv {
namespace {

bool IsDelimiter(QChar c, QStringView delimiters) {
    return delimiters.contains(c);
}

// Index (0-based) and length of token n, or -1 as index when there is none.
std::pair<qsizetype, qsizetype> FindToken(int n, QStringView line, QStringView delimiters) {
    // Token numbers start at 1; zero or a negative number matches nothing.
    if (n < 1) return {-1, 0};
    int count = 0;
    qsizetype i = 0;
    const qsizetype size = line.size();
    // Example: in "  12;3.5 x" with delimiters "\t ,;", token 1 is at index 2 with length 2, token
    // 2 at index 5 with length 3 and token 3 at index 9 with length 1. Asking for token 4 returns
    // -1.
    while (i < size) {
        while (i < size && IsDelimiter(line[i], delimiters))
            ++i;
        if (i >= size) break;
        const qsizetype start = i;
        while (i < size && !IsDelimiter(line[i], delimiters))
            ++i;
        if (++count == n) return {start, i - start};
    }
    return {-1, 0};
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether an out-of-range conversion of "mantissa e exponent" overflowed (rather than
// underflowed): the decimal exponent of the leading non-zero digit decides.
bool Overflowed(const std::string& mantissa, long long exponent) {
    // Example: mantissa "0.00012" with exponent 400 has one integer digit and four leading zeros
    // (the point skipped), so the leading digit sits at 400 + 1 - 4 - 1 = 396 > 0, an overflow.
    // Mantissa "123" with exponent -400 gives -398, an underflow.
    const auto point = mantissa.find('.');
    const auto intDigits =
        static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
    long long pos = 0;
    for (char c : mantissa) {
        if (c == '.') continue;
        if (c != '0') break;
        ++pos;
    }
    return exponent + intDigits - pos - 1 > 0;
}

QString DecodeLenient(const QByteArray& raw, CodePage page, bool& ok) {
    // A line the converter takes whole is returned as it is. Only on failure is each byte decoded
    // alone, with an undecodable byte becoming U+FFFD, so the rest of the line stays readable.
    if (auto whole = DecodeCodePage(raw, page)) {
        ok = true;
        return *whole;
    }
    ok = false;
    QString out;
    for (char c : raw) {
        auto one = DecodeCodePage(QByteArray(1, c), page);
        out += one ? *one : QString(QChar::ReplacementCharacter);
    }
    return out;
}

} // namespace

QString DataDelimiters(QChar decimalSeparator) {
    QString d = QStringLiteral("\t ,.;");
    d.remove(decimalSeparator);
    return d;
}

int CountTokens(QStringView line, QStringView delimiters) {
    int count = 0;
    bool inToken = false;
    for (QChar c : line) {
        const bool delim = IsDelimiter(c, delimiters);
        // A token begins where a non-delimiter follows a delimiter or the line start, so "a,,b"
        // counts 2 and ",,," counts 0.
        if (!delim && !inToken) ++count;
        inToken = !delim;
    }
    return count;
}

int TokenStart(int n, QStringView line, QStringView delimiters) {
    const auto [start, length] = FindToken(n, line, delimiters);
    // Turns the 0-based index into a 1-based position, so token 2 of "  12;3.5 x" is at 6; this
    // leaves 0 free to mean no token.
    return start < 0 ? 0 : static_cast<int>(start) + 1;
}

QString TokenAt(int n, QStringView line, QStringView delimiters) {
    const auto [start, length] = FindToken(n, line, delimiters);
    return start < 0 ? QString() : line.mid(start, length).toString();
}

bool ParseNumber(QStringView token, QChar decimalSeparator, double& value) {
    std::string mantissa;
    long long exponent = 0;
    qsizetype i = 0;
    const qsizetype size = token.size();
    bool negative = false;
    // At most one leading sign is taken, so "--5" then has no digits and is refused.
    if (i < size && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-')))
        negative = token[i++] == QLatin1Char('-');
    int digitsBefore = 0;
    int digitsAfter = 0;
    while (i < size && IsDigit(token[i])) {
        mantissa += static_cast<char>(token[i++].unicode());
        ++digitsBefore;
    }
    // Only decimalSeparator is accepted as the point: under the decimal comma "3,5" reads as 3.5
    // and "3.5" is refused. The mantissa always receives '.' for from_chars.
    if (i < size && token[i] == decimalSeparator) {
        ++i;
        mantissa += '.';
        while (i < size && IsDigit(token[i])) {
            mantissa += static_cast<char>(token[i++].unicode());
            ++digitsAfter;
        }
    }
    // "." alone or a sign alone has no digits and is refused, while ".5" and "5." are accepted.
    if (digitsBefore + digitsAfter == 0) return false;
    if (i < size && (token[i] == QLatin1Char('e') || token[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < size && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-')))
            expNegative = token[i++] == QLatin1Char('-');
        // An 'e' must be followed by at least one digit, so "1e" and "1e+" are refused.
        if (i >= size || !IsDigit(token[i])) return false;
        while (i < size && IsDigit(token[i])) {
            // Beyond a million the result is infinite or zero anyway; keep the count bounded.
            if (exponent < 1000000) exponent = exponent * 10 + (token[i].unicode() - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    // Any character left over, such as a unit in "12kg", refuses the whole token.
    if (i != size) return false;

    std::string text = mantissa;
    // The sign is kept out of text and applied at the end, so from_chars only sees an unsigned
    // number.
    if (exponent != 0) text += 'e' + std::to_string(exponent);
    double result = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
    // On result_out_of_range, Overflowed decides the outcome: an overflow refuses the token and an
    // underflow reads as 0.
    if (ec == std::errc::result_out_of_range) {
        if (Overflowed(mantissa, exponent)) return false;
        result = 0.0;
    } else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) {
        return false;
    }
    value = negative ? -result : result;
    return true;
}

bool TokenToNumber(QStringView line, int n, QStringView delimiters, double& value,
                   QChar decimalSeparator) {
    const auto [start, length] = FindToken(n, line, delimiters);
    if (start < 0) return false;
    return ParseNumber(line.mid(start, length), decimalSeparator, value);
}

bool TrimLeading(QString& line) {
    qsizetype i = 0;
    // Codes below 33 are the control characters and the space.
    while (i < line.size() && line[i].unicode() < 33)
        ++i;
    if (i > 0) line.remove(0, i);
    return !line.isEmpty();
}

QString DropFirstChar(const QString& line) {
    return line.mid(1);
}

bool OemLineToAnsi(const QByteArray& raw, QString& line) {
    bool ok = false;
    line = DecodeLenient(raw, CodePage::Oem866, ok);
    return ok;
}

bool AnsiLineToOem(const QString& line, QByteArray& raw) {
    raw = EncodeCodePage(line, CodePage::Oem866);
    return true;
}

bool AnsiLineToText(const QByteArray& raw, QString& line) {
    if (IsNonAsciiUtf8(raw)) {
        line = QString::fromUtf8(raw);
        return true;
    }
    bool ok = false;
    line = DecodeLenient(raw, CodePage::Ansi1251, ok);
    return ok;
}

QString DecodeDataLine(const QByteArray& raw, bool ansiCode) {
    // Plain ASCII reads the same in every code page and in UTF-8.
    if (std::all_of(raw.begin(), raw.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(raw);
    QString line;
    // The success flags are dropped: the line always receives the lenient result, replacement
    // characters included.
    if (ansiCode)
        AnsiLineToText(raw, line);
    else
        OemLineToAnsi(raw, line);
    return line;
}

} // namespace marv
