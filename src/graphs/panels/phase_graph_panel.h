#pragma once
// The panel of a phase graph: adds the running point, a strip of six buttons that walks a
// highlighted point along the curve and shows its coordinates and number.
#include "graphs/panels/graph_panel.h"
#include "graphs/panels/panel_math.h"

#include <QTimer>
#include <array>

class QLabel;
class QToolButton;

namespace marv {

class TGraphicControl2D : public TGrphControl {
    Q_OBJECT
public:
    enum RunButton {
        BtnBegin = 0,
        BtnQBack = 1,
        BtnBack = 2,
        BtnForw = 3,
        BtnQForw = 4,
        BtnEnd = 5
    };

    explicit TGraphicControl2D(QWidget* owner);

    // With the flag the running-point strip is shown and the point set to FirstIndex.
    void SetGraph(TGraphOptions* options, const TSeriesView* data,
                  bool runningPoint = true) override;

    const TRunningPoint& Running() const { return run_; }
    bool HasRunStrip() const { return runPanel_ != nullptr && showRun_; }
    QWidget* RunPanel() const { return runPanel_; }
    QToolButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    QLabel* LabX() const { return labX_; }
    QLabel* LabY() const { return labY_; }
    QLabel* LabNum() const { return labNum_; }
    // Milliseconds between the steps of a run while its button is held.
    static constexpr int RunIntervalMs = 15;

protected:
    void PaintOverlay(QPainter& painter, const QRectF& target) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildRunStrip();
    void Moved();
    void StartRun(bool forward);
    void StopRun();
    void RunTick();

    TRunningPoint run_;
    bool showRun_ = false;
    bool runForward_ = true;
    QTimer runTimer_;
    QWidget* runPanel_ = nullptr;
    std::array<QToolButton*, 6> buttons_{};
    QLabel* labX_ = nullptr;
    QLabel* labY_ = nullptr;
    QLabel* labNum_ = nullptr;
};

// The glyph of a running-point button (RunButton order): begin, fast back, back, forward,
// fast forward, end.
QIcon RunButtonGlyph(int button);

} // namespace marv
