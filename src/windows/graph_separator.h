#pragma once
// The red bar between the top and the bottom graph. Dragging it with the left button shows a
// black line across the window where it will go (an overlay inside the window, so nothing
// outside it is touched); releasing reports the new top. The line stays at least
// kSeparatorMargin pixels from the top and the bottom of the window.
#include <QFrame>

namespace marv {

class TGraphSeparator : public QFrame {
    Q_OBJECT
public:
    // The separator and its drag line are children of the window.
    explicit TGraphSeparator(QWidget& window);

    bool IsDragging() const { return dragging_; }
    // The client y of the drag line while dragging.
    int DragY() const { return dragY_; }
    const QWidget& DragLine() const { return *line_; }

signals:
    // The button was released with the line at this client y.
    void Dropped(int top);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int ClientY(const QMouseEvent& event) const;
    void ShowLineAt(int y);

    QWidget& window_;
    QWidget* line_ = nullptr;
    bool dragging_ = false;
    int dragY_ = 0;
};

} // namespace marv
