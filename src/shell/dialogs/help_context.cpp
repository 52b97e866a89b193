/*
 * Stores a widget's help context as an int dynamic property and finds the one in force by walking
 * up the parent chain, falling back to the contents page (10).
 */
#include "help_context.h"

#include "help_locator.h"

#include <QMdiSubWindow>
#include <QVariant>
#include <QWidget>

namespace marv {
namespace {
constexpr char kHelpContextProperty[] = "helpContext";
} // namespace

void SetHelpContext(QWidget& widget, int context) {
    widget.setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        // The frame of a child window holds the keyboard for the window inside it.
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget);
            frame && frame->widget())
            if (const QVariant inside = frame->widget()->property(kHelpContextProperty);
                inside.isValid())
                return inside.toInt();
        if (const QVariant context = widget->property(kHelpContextProperty); context.isValid())
            return context.toInt();
    }
    return HelpContents;
}

} // namespace marv
