#include "interface_font.h"

#include "shell/core/font_convert.h"

#include <QPalette>
#include <QWidget>

namespace marv {
namespace {

// Only the active and inactive groups: a colour set for every group would paint disabled
// controls in it too and make them look enabled.
QPalette WithTextColor(QPalette palette, const QColor& color) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
    }
    return palette;
}

} // namespace

void ApplyInterfaceTextColor(QWidget& widget, const TFontRec& rec) {
    widget.setPalette(WithTextColor(widget.palette(), ColorRefToQColor(rec.Color)));
}

void ApplyInterfaceFont(QWidget& widget, const TFontRec& rec) {
    widget.setFont(FontFromRec(rec));
    ApplyInterfaceTextColor(widget, rec);
}

} // namespace marv
