/*
 * Draws the view-button pictures at run time into 20-pixel transparent pixmaps. Picture splits the
 * square into frames by view and fills each with a small line graph (a sine wave) or a phase graph
 * (an ellipse). ViewButtonIcon calls it twice with different curve colours to build the Off and On
 * pixmaps.
 */
#include "windows/multi_view_icons.h"

#include "windows/model/container_settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace marv {

namespace {

constexpr int kSize = 20;

// A wave across a frame: the small line graph.
void DrawLineGraph(QPainter& p, const QRectF& frame, const QColor& curve) {
    p.setPen(QPen(QColor(0x2b, 0x3a, 0x4a), 1));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    QPainterPath path;
    const int steps = 12;
    // Twelve steps give thirteen points over one full sine period, inset 1.5 pixels at each side,
    // with an amplitude that leaves 2 pixels above and below. In a 9-pixel-tall quarter the
    // amplitude is 2.5, so at i = 3 (t = 0.25) the point sits 2.5 above the centre, since y grows
    // downward.
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF point(frame.left() + 1.5 + t * (frame.width() - 3),
                            frame.center().y() - std::sin(t * 2 * M_PI) * (frame.height() / 2 - 2));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(curve, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A loop in a frame: the small phase graph, with the running point when asked.
void DrawPhaseGraph(QPainter& p, const QRectF& frame, const QColor& curve, bool runningPoint) {
    p.setPen(QPen(QColor(0x2b, 0x3a, 0x4a), 1));
    p.setBrush(Qt::white);
    p.drawRect(frame);
    // Inset by a fifth of the frame on each side: a 19 by 19 frame gives a loop 11.4 wide, and the
    // running point sits at its right end, at mid-height.
    const QRectF loop = frame.adjusted(frame.width() * 0.2, frame.height() * 0.2,
                                       -frame.width() * 0.2, -frame.height() * 0.2);
    p.setPen(QPen(curve, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(loop);
    if (runningPoint) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(loop.right(), loop.center().y()), 2.2, 2.2);
    }
}

QPixmap Picture(int view, const QColor& curve) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(0.5, 0.5, kSize - 1, kSize - 1);
    const double half = (kSize - 1) / 2.0;
    // With half = 9.5 each quarter is 9 by 9: quarter(0) starts at (0.5, 0.5), quarter(1) at
    // (10.5, 0.5) and quarter(3) at (10.5, 10.5), leaving a one-pixel gap between frames.
    const auto quarter = [&](int i) {
        return QRectF(0.5 + (i % 2) * (half + 0.5), 0.5 + (i / 2) * (half + 0.5), half - 0.5,
                      half - 0.5);
    };
    switch (view) {
    case ViewIndividual:
        for (int i = 0; i < 4; ++i)
            DrawLineGraph(p, quarter(i), curve);
        break;
    case ViewPair1D:
        DrawLineGraph(p, QRectF(0.5, 0.5, kSize - 1, half - 0.5), curve);
        DrawLineGraph(p, QRectF(0.5, half + 1, kSize - 1, half - 0.5), curve);
        break;
    case ViewPair2DRunning:
        DrawPhaseGraph(p, whole, curve, true);
        break;
    // Any view other than the first three, ViewGraphs2D among them, gets the grid of four phase
    // graphs.
    default:
        for (int i = 0; i < 4; ++i)
            DrawPhaseGraph(p, quarter(i), curve, false);
        break;
    }
    return pixmap;
}

} // namespace

QIcon ViewButtonIcon(int view) {
    if (view < ViewIndividual || view > ViewGraphs2D) return {};
    QIcon icon;
    icon.addPixmap(Picture(view, QColor(0x2f, 0x7f, 0xd0)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(Picture(view, QColor(0xc0, 0x39, 0x2b)), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace marv
