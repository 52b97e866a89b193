#pragma once
// The help context of a window: the page F1 opens while the window, or anything inside it, has
// the keyboard. A widget without one takes its parent's; the main window's is the contents.
class QWidget;

namespace marv {

void SetHelpContext(QWidget& widget, int context);

// The context set on the widget or its nearest parent (for the frame of a child window of the
// main window, the window inside it); the contents when none is set.
int HelpContextOf(const QWidget* widget);

} // namespace marv
