#pragma once
// The program's application object: it shows what a command let escape, as the toolkit's
// default error report would, and gives F1 that no window takes to the help, in every window
// and open menu, modal dialogs included.
#include <QApplication>
#include <QPointer>
#include <functional>

class QKeyEvent;

namespace marv {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    // Called with the help context (HelpContextOf) of the widget an unhandled F1 was meant for.
    void SetHelpHandler(std::function<void(int context)> handler) {
        helpHandler_ = std::move(handler);
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool DeliverHelpKey(QObject* receiver, QKeyEvent* event);

    std::function<void(int)> helpHandler_;
    // The F1 press on its way (it reaches the window, then its focus widget, in nested calls)
    // and the first widget it reached.
    QKeyEvent* helpKey_ = nullptr;
    QPointer<QWidget> helpKeyWidget_;
};

} // namespace marv
