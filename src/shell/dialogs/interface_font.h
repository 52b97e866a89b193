#pragma once
// Applying the interface font record to a window: face, size and style through FontFromRec,
// and the record's colour as the text colour of the window's palette.
#include "shell/core/font_rec.h"

class QWidget;

namespace marv {

void ApplyInterfaceFont(QWidget& widget, const TFontRec& rec);

// The record's colour as the text colour of a widget and everything inside it, for enabled
// controls only: disabled ones keep the style's disabled colours, so they still look disabled.
void ApplyInterfaceTextColor(QWidget& widget, const TFontRec& rec);

} // namespace marv
