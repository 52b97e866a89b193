#pragma once
// What the window tests share: scripted options dialogs, installed services, shown windows
// and mouse events sent straight to a widget.
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "windows/model/window_services.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace marv::test {

// The single-graph options dialog answered by a script: it edits the copy it is given, then
// answers OK or Cancel.
class ScriptedGraphDialogs : public IGraphOptionsDialogs {
public:
    std::function<void(TGraphOptions&)> Edit;
    bool Accept = true;
    int Calls = 0;

    bool EditSingleGraph(TGraphOptions& options) override {
        ++Calls;
        if (Edit) Edit(options);
        return Accept;
    }
    bool EditGraph1D(TGraphOptions&) override { return false; }
    bool EditGraph2D(TGraphOptions&) override { return false; }
    bool EditMultiGraph(TMultiOptions&, const QString&) override { return false; }
};

// Scripted file and options dialogs installed as the windows' services while it lives.
struct ScriptedWindowServices {
    ScriptedFileDialogs Files;
    ScriptedGraphDialogs Options;
    ScriptedMessages Messages;
    TWindowServices Previous;

    ScriptedWindowServices() { Previous = SetWindowServices({&Files, &Options, nullptr}); }
    ~ScriptedWindowServices() { SetWindowServices(Previous); }
    ScriptedWindowServices(const ScriptedWindowServices&) = delete;
    ScriptedWindowServices& operator=(const ScriptedWindowServices&) = delete;
};

// English texts for whatever is made after it (a fixture's first member).
struct EnglishTexts {
    EnglishTexts() { SetLanguage(Language::English); }
};

// Shows a top-level window at a client size and lets the resize events arrive.
inline void ShowAt(QWidget& window, int width, int height) {
    window.resize(width, height);
    window.show();
    QApplication::processEvents();
}

inline void ResizeTo(QWidget& window, int width, int height) {
    window.resize(width, height);
    QApplication::processEvents();
}

// A mouse event at a point of the widget.
inline void SendMouse(QWidget& widget, QEvent::Type type, QPoint at,
                      Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove ? Qt::MouseButtons(Qt::LeftButton)
                                                              : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// True when some pixel of the image inside rect is not white.
inline bool HasInk(const QImage& image, const QRect& rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

} // namespace marv::test
