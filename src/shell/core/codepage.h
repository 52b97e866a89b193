#pragma once
// Conversions between Unicode text and the two single-byte code pages files use:
// the "ANSI" page (Windows-1251) and the "OEM" page (CP866).
#include <QByteArray>
#include <QString>
#include <optional>

namespace marv {

enum class CodePage { Ansi1251, Oem866 };

// Decodes bytes of the code page; nullopt when the converter is unavailable or fails.
std::optional<QString> DecodeCodePage(const QByteArray& bytes, CodePage page);
// Encodes text in the code page; characters the page lacks become '?'.
QByteArray EncodeCodePage(const QString& text, CodePage page);

// True when the bytes are valid UTF-8 and hold at least one non-ASCII character.
bool IsNonAsciiUtf8(const QByteArray& bytes);

} // namespace marv
