#pragma once
// Turning font records and record colours into Qt fonts and colours, and back.
#include "font_rec.h"

#include <QColor>
#include <QFont>
#include <cstdint>

namespace marv {

using TColorRef = std::uint32_t; // 0x00BBGGRR, or a system colour: SystemColorFlag | index

// A system colour follows the user's colour scheme; the low byte is its index (0 scroll bar
// .. 20 button highlight, in the order of SystemColorNames()).
inline constexpr TColorRef SystemColorFlag = 0x80000000u;

QColor ColorRefToQColor(TColorRef color);
// Plain RGB of a Qt colour (never a system colour).
TColorRef QColorToColorRef(const QColor& color);

// The family that the face name "System" stands for: the platform's default interface font.
QString SystemFontFamily();

// RecToFont: name ("System" → the default interface font), size in points, style bits.
QFont FontFromRec(const TFontRec& rec);
// FontToRec: name cut to 31 characters, size, style bits; colour as given.
TFontRec FontToRec(const QFont& font, TColorRef color = 0);

} // namespace marv
