#pragma once
// The font record: how a font travels through settings, options records and pictures.
#include <QString>
#include <cstdint>

namespace marv {

enum FontStyleBits : std::uint8_t {
    FontBold = 1,
    FontItalic = 2,
    FontUnderline = 4,
    FontStrikeOut = 8,
};

struct TFontRec {
    QString Name = QStringLiteral("System"); // at most 31 characters
    std::uint32_t Color = 0;                 // 0x00BBGGRR: low byte red, then green, then blue
    std::int16_t Size = 10;                  // points
    std::uint8_t Style = 0;                  // FontStyleBits

    friend bool operator==(const TFontRec&, const TFontRec&) = default;
};

} // namespace marv
