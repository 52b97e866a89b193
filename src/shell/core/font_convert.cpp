/*
 * Maps the program's font records and colour values to and from Qt's QFont and QColor. System
 * colours resolve through the application palette. Without a GUI application, a system colour
 * falls back to black and the system font to a generic family name.
 */
#include "font_convert.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace marv {

QColor ColorRefToQColor(TColorRef color) {
    if (color & SystemColorFlag) {
        // Indices of the system colour names, mapped onto the palette roles that play them.
        static constexpr std::array<QPalette::ColorRole, 21> roles = {
            QPalette::Button,
            QPalette::Window,
            QPalette::Highlight,
            QPalette::Mid,
            QPalette::Window,
            QPalette::Base,
            QPalette::Shadow,
            QPalette::WindowText,
            QPalette::Text,
            QPalette::HighlightedText,
            QPalette::Mid,
            QPalette::Midlight,
            QPalette::Dark,
            QPalette::Highlight,
            QPalette::HighlightedText,
            QPalette::Button,
            QPalette::Dark,
            QPalette::PlaceholderText,
            QPalette::ButtonText,
            QPalette::Text,
            QPalette::Light,
        };
        // An index past the table's 21 roles, or no GUI application, gives black.
        const unsigned index = color & 0xFFu;
        if (index < roles.size() && qGuiApp) return QGuiApplication::palette().color(roles[index]);
        return Qt::black;
    }
    // Plain colours keep red in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColorRef QColorToColorRef(const QColor& color) {
    // Alpha is not stored, so the result fits in the low three bytes.
    return static_cast<TColorRef>(color.red()) | (static_cast<TColorRef>(color.green()) << 8) |
           (static_cast<TColorRef>(color.blue()) << 16);
}

QString SystemFontFamily() {
    // Without a GUI application the font database is not queried and a generic name is returned.
    if (!qGuiApp) return QStringLiteral("Sans Serif");
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont FontFromRec(const TFontRec& rec) {
    QFont font(rec.Name == QLatin1String("System") ? SystemFontFamily() : rec.Name);
    // A size of zero or less falls back to 10 points.
    font.setPointSize(rec.Size > 0 ? rec.Size : 10);
    font.setBold(rec.Style & FontBold);
    font.setItalic(rec.Style & FontItalic);
    font.setUnderline(rec.Style & FontUnderline);
    font.setStrikeOut(rec.Style & FontStrikeOut);
    return font;
}

TFontRec FontToRec(const QFont& font, TColorRef color) {
    TFontRec rec;
    rec.Name = font.family().left(31);
    rec.Color = color;
    // A font sized in pixels has no point size (pointSize returns -1), so it is stored as 10
    // points.
    rec.Size = static_cast<std::int16_t>(font.pointSize() > 0 ? font.pointSize() : 10);
    rec.Style = static_cast<std::uint8_t>(
        (font.bold() ? FontBold : 0) | (font.italic() ? FontItalic : 0) |
        (font.underline() ? FontUnderline : 0) | (font.strikeOut() ? FontStrikeOut : 0));
    return rec;
}

} // namespace marv
