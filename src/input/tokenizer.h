#pragma once
// Splitting text lines into tokens and converting tokens to numbers, plus the decoding of raw
// data file lines from the OEM (CP866) or ANSI (CP1251) code page.
//
// A token is a maximal run of characters that are not delimiters; runs of delimiters count as
// one separator, and delimiters at either end of the line are ignored. Tokens are numbered
// from 1. Number conversion never depends on or changes the locale.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

namespace marv {

// The delimiters of a data line: TAB, space, comma, point and semicolon, less the given
// decimal separator ('.' or ',').
QString DataDelimiters(QChar decimalSeparator);

int CountTokens(QStringView line, QStringView delimiters);
// 1-based position of the first character of token n; 0 when there is no token n.
int TokenStart(int n, QStringView line, QStringView delimiters);
// Token n, empty when there is none.
QString TokenAt(int n, QStringView line, QStringView delimiters);

// Converts a whole token: optional sign, digits with at most one decimal separator (digits on
// at least one side of it), optional exponent e/E with optional sign and digits. Anything
// else (nan, inf, hex, trailing garbage, overflow to infinity) is refused; an underflow gives
// zero or the tiny value.
bool ParseNumber(QStringView token, QChar decimalSeparator, double& value);
// Token n of the line converted with ParseNumber; false (value untouched) when missing or bad.
bool TokenToNumber(QStringView line, int n, QStringView delimiters, double& value,
                   QChar decimalSeparator = QLatin1Char('.'));

// Removes leading characters with codes below 33; false if nothing is left.
bool TrimLeading(QString& line);
// The line without its first character.
QString DropFirstChar(const QString& line);

// Decodes a raw line from CP866. False when the converter failed outright; undecodable
// bytes are then replaced one by one and line still receives the readable rest.
bool OemLineToAnsi(const QByteArray& raw, QString& line);
// Encodes text in CP866; characters the page lacks become '?'.
bool AnsiLineToOem(const QString& line, QByteArray& raw);
// Decodes a raw line from CP1251, except that a line that is valid UTF-8 holding non-ASCII
// characters is read as UTF-8.
bool AnsiLineToText(const QByteArray& raw, QString& line);
// The decoding a data file line gets under the OEM/ANSI choice.
QString DecodeDataLine(const QByteArray& raw, bool ansiCode);

} // namespace marv
