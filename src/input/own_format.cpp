/*
 * Turns each line of a data file into a title, a comment, a column choice or values for the
 * Collected stack, under one SourceFormat fixed at construction. InterpretLine decodes raw bytes
 * and passes them to InterpretText, which sends every value through Push so the length limit is
 * checked value by value. In the column layout with named columns, the first line that is neither
 * title nor comment goes to ChooseVariable, which asks the chooser and sets Column. Each failure
 * shows its message at once and returns false, so the caller only has to stop reading.
 */
#include "own_format.h"

#include "input/tokenizer.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <algorithm>

namespace marv {
namespace {

// The general message for a malformed line; it always returns false so callers can return its
// result directly.
bool FailLine() {
    ShowError(LoadText(txt::SourceFileError));
    return false;
}

} // namespace

// Column starts at 0 when names are present, so the header must set it; without names the column
// layout reads the first token. The decimal separator is left out of Delimiters, so "3,5" stays
// one token under the decimal comma.
TOwnFormat::TOwnFormat(const SourceFormat& format, TInputData& target, IVariableChooser& chooser)
    : Column(format.NamesPresent ? 0 : 1), Format(format),
      DecimalSeparator(format.DecimalPoint ? QLatin1Char('.') : QLatin1Char(',')), target_(target),
      chooser_(chooser) {
    Delimiters = DataDelimiters(DecimalSeparator);
}

bool TOwnFormat::InterpretLine(const QByteArray& raw) {
    // A line of spaces and control bytes is blank in every code page: skip it undecoded.
    if (std::all_of(raw.begin(), raw.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 33; }))
        return true;
    return InterpretText(DecodeDataLine(raw, Format.AnsiCode));
}

bool TOwnFormat::Push(double value) {
    Collected.Push(value);
    // Refuse an over-long series as soon as it is one, without reading the rest.
    if (Collected.Count() > Format.MaxLength) {
        // Example: with MaxLength 8125 the 8126th value fails here, before the remaining lines are
        // read.
        ShowError(SeriesLengthMessage(Format.MaxLength));
        return false;
    }
    return true;
}

bool TOwnFormat::InterpretText(QString line) {
    if (!TrimLeading(line)) return true;
    // A later title line replaces an earlier one, while comment lines accumulate in order.
    if (line.front() == QLatin1Char('%')) {
        target_.Title = DropFirstChar(line);
        return true;
    }
    if (line.front() == QLatin1Char('#')) {
        target_.Comments.append(DropFirstChar(line));
        return true;
    }
    if (!Format.Structured) {
        // Free layout: every token of the line is a value, in line order. After TrimLeading the
        // line can still consist of delimiters only (";;" for instance), which gives n == 0 and is
        // refused.
        const int n = CountTokens(line, Delimiters);
        if (n == 0) return FailLine();
        for (int k = 1; k <= n; ++k) {
            double value = 0.0;
            if (!TokenToNumber(line, k, Delimiters, value, DecimalSeparator)) return FailLine();
            if (!Push(value)) return false;
        }
        return true;
    }
    // Only the first data line is the header, and HeaderPending is cleared before the choice is
    // made.
    if (HeaderPending && Format.NamesPresent) {
        HeaderPending = false;
        return ChooseVariable(line);
    }
    double value = 0.0;
    // Column layout: only token Column of each line is read; other tokens, even unreadable ones,
    // are ignored.
    if (!TokenToNumber(line, Column, Delimiters, value, DecimalSeparator)) return FailLine();
    return Push(value);
}

bool TOwnFormat::ChooseVariable(const QString& header) {
    const int n = CountTokens(header, Delimiters);
    VarName = header;
    // A header of delimiters only names no column: nothing sensible can be read.
    if (n == 0) return FailLine();
    // A single name needs no question: it is column 1, and VarName keeps the header line.
    if (n == 1) {
        Column = 1;
        return true;
    }
    QStringList names;
    names.reserve(n);
    for (int k = 1; k <= n; ++k)
        names.append(TokenAt(k, header, Delimiters));
    const int chosen = chooser_.ChooseVariable(names);
    // Any answer outside 0..n-1, -1 included, fails the load; the chooser's own reason is shown in
    // preference to the general text.
    if (chosen < 0 || chosen >= n) {
        const QString why = chooser_.FailureText();
        ShowError(why.isEmpty() ? LoadText(txt::SourceFileError) : why);
        return false;
    }
    VarName = names[chosen];
    Column = chosen + 1;
    return true;
}

// Tries the exact name, then the name ignoring case, then a 1-based number. Example: wanted "2"
// with names {"Time","X"} matches neither name and gives index 1, while a column actually named
// "2" would be taken by name first. failure_ is reset on each call, so a success leaves no old
// reason behind.
int FixedVariableChooser::ChooseVariable(const QStringList& names) {
    failure_.clear();
    int index = names.indexOf(wanted_);
    if (index < 0) {
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(wanted_, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
    }
    if (index < 0) {
        bool isNumber = false;
        const int number = wanted_.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= names.size()) index = number - 1;
    }
    if (index < 0)
        failure_ = QStringLiteral("The variable \"%1\" is not in the file; its variables are: %2")
                       .arg(wanted_, names.join(QStringLiteral(", ")));
    return index;
}

} // namespace marv
