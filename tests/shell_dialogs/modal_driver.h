#pragma once
// Driving modal loops from a test: poll for a window while its loop runs, act on it, and give up
// (closing what is modal) after a timeout so that a test fails instead of hanging.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace marv::test {

// Calls action(widget) once `find` returns a visible widget; polls every 10 ms. Returns a flag
// that is set when the action ran.
inline std::shared_ptr<bool> WhenShown(std::function<QWidget*()> find,
                                       std::function<void(QWidget*)> action, int timeoutMs = 5000) {
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* w = find();
        if (w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            *done = true;
            action(w);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        }
    });
    timer->start(10);
    return done;
}

// The active modal widget when it is of type T.
template <class T> std::function<QWidget*()> ModalOf() {
    return [] { return qobject_cast<T*>(QApplication::activeModalWidget()); };
}

} // namespace marv::test
