/*
 * Places graphs inside a print or preview rectangle by scaling their areas, truncating every
 * scaled coordinate toward zero, and bounds the separator drag.
 */
#include "windows/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace marv {
namespace {

int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

int ClampSeparatorY(int y, int clientHeight) {
    // Max is applied last, so the top margin wins: a height of 15 gives min(y, 5), then max with
    // 10, which is 10.
    return std::max(kSeparatorMargin, std::min(y, clientHeight - kSeparatorMargin));
}

QRect SingleDrawRect(QSize area, const QRect& target) {
    const double w = area.width(), h = area.height();
    if (w <= 0 || h <= 0) return {};
    const int l = target.left(), t = target.top();
    int r = l + target.width(), b = t + target.height();
    // The side that is too long for the area's proportions is shortened. For an area of 200x100 in
    // a 400x400 target, 400/100 = 4 is not below 400/200 = 2, so the bottom becomes t +
    // 400*100/200 = t + 200, giving 400x200.
    if (double(b - t) / h < double(r - l) / w)
        r = l + Trunc((b - t) * w / h);
    else
        b = t + Trunc((r - l) * h / w);
    return QRect(l, t, r - l, b - t);
}

std::vector<QRect> TopLowDrawRects(QSize client, std::span<const QRect> areas,
                                   const QRect& target) {
    if (client.width() <= 0 || client.height() <= 0) return {};
    const double k = std::min(double(target.width()) / client.width(),
                              double(target.height()) / client.height());
    // Each edge is scaled on its own rather than each size, so areas that touch in the client
    // still meet after truncation.
    const auto x = [&](int c) { return Trunc(c * k + target.left()); };
    const auto y = [&](int c) { return Trunc(c * k + target.top()); };
    std::vector<QRect> rects;
    rects.reserve(areas.size());
    for (const QRect& a : areas) {
        const int l = x(a.left()), t = y(a.top());
        rects.emplace_back(l, t, x(a.left() + a.width()) - l, y(a.top() + a.height()) - t);
    }
    return rects;
}

} // namespace marv
