#include "interface_font.h"

#include "shell/core/font_convert.h"

#include <QPalette>
#include <QWidget>

namespace marv {

void ApplyInterfaceFont(QWidget& widget, const TFontRec& rec) {
    widget.setFont(FontFromRec(rec));
    QPalette palette = widget.palette();
    const QColor color = ColorRefToQColor(rec.Color);
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

} // namespace marv
