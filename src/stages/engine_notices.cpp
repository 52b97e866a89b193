/*
 * Gives the engine a notice callback that shows its text in the message box. From any thread other
 * than the interface thread, the callback blocks until the interface thread has shown the text.
 */
#include "stages/engine_notices.h"

#include "shell/core/texts.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace marv {

TEngineNotice InterfaceNotice() {
    return [](int text, MsgKind kind) {
        auto show = [text, kind] { Messages().ShowMessage(LoadText(text), kind, ButtonsOk); };
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            show();
        else
            QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
    };
}

} // namespace marv
