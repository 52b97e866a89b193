#pragma once
// The arithmetic of the single and top/bottom windows, free of widgets: where DrawInRect puts
// their graphs in a target rectangle, and how far the separator may be dragged.
#include <QRect>
#include <QSize>
#include <span>
#include <vector>

namespace marv {

// The separator keeps this far from the top and the bottom of the client area.
inline constexpr int kSeparatorMargin = 10;
inline constexpr int kSeparatorHeight = 4;

// A client y brought into [margin, client height - margin] (the top margin wins when the
// client is too low for both).
int ClampSeparatorY(int y, int clientHeight);

// A single window's graph drawn into target: the drawing area's proportions kept, anchored at
// the top-left corner of target. Null when the area has no width or height.
QRect SingleDrawRect(QSize area, const QRect& target);

// A top/bottom window drawn into target: the graphs' drawing areas (in client coordinates)
// scaled by one factor, the smaller of target / client in width and height, from the top-left
// corner of target, so they keep their arrangement. Empty when the client has no area.
std::vector<QRect> TopLowDrawRects(QSize client, std::span<const QRect> areas, const QRect& target);

} // namespace marv
