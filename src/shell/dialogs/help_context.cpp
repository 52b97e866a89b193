#include "help_context.h"

#include "help_locator.h"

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
        const QVariant context = widget->property(kHelpContextProperty);
        if (context.isValid()) return context.toInt();
    }
    return HelpContents;
}

} // namespace marv
