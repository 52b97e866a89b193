#include "application.h"

#include "shell/core/abort.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/help_context.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QWidget>
#include <exception>
#include <utility>

namespace marv {
namespace {

bool IsHelpKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (IsHelpKey(event)) return DeliverHelpKey(receiver, static_cast<QKeyEvent*>(event));
        return QApplication::notify(receiver, event);
    } catch (const EAbort&) {
        return false; // Stop was confirmed: the command ends silently
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    return false;
}

bool TApplication::DeliverHelpKey(QObject* receiver, QKeyEvent* event) {
    QWidget* widget = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
    if (event == helpKey_) { // the same press passed on inside an outer call
        if (!helpKeyWidget_) helpKeyWidget_ = widget;
        return QApplication::notify(receiver, event);
    }
    // A new press; an earlier one may still be on its way when this comes in a nested loop.
    QKeyEvent* outerKey = std::exchange(helpKey_, event);
    QPointer<QWidget> outerWidget = std::exchange(helpKeyWidget_, widget);
    const auto restore = qScopeGuard([&] {
        helpKey_ = outerKey;
        helpKeyWidget_ = outerWidget;
    });
    const bool delivered = QApplication::notify(receiver, event);
    // A window or control with help of its own (a dialog's F1 handler) took the key.
    if (event->isAccepted() || !helpHandler_) return delivered;
    QWidget* target = helpKeyWidget_ ? helpKeyWidget_.data() : activeWindow();
    event->accept();
    helpHandler_(HelpContextOf(target));
    return true;
}

} // namespace marv
