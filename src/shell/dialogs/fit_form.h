#pragma once
// Sizing a hand-placed dialog to its controls: the client area becomes as large as the controls
// need, with the right and bottom margins equal to the left and top ones.
#include <QRect>
#include <QSize>
#include <span>

class QWidget;

namespace marv {

// Client size for controls with the given rectangles (in client coordinates): width = smallest
// left + largest right edge, height = smallest top + largest bottom edge. Empty for no controls.
QSize FittedClientSize(std::span<const QRect> controls);

// Resizes the window's client area to FittedClientSize of its controls (hidden ones included;
// controls nested in panels count through their container, which holds them). A window without
// controls is left as it is; child windows (dialogs parented to it) are not controls.
void FitFormToControls(QWidget& form);

} // namespace marv
