#include "fit_form.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

namespace marv {

QSize FittedClientSize(std::span<const QRect> controls) {
    if (controls.empty()) return {};
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QRect& r : controls) {
        left = std::min(left, r.x());
        top = std::min(top, r.y());
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    }
    return {left + right, top + bottom};
}

namespace {

bool InsideForm(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w; p && p != form; p = p->parentWidget())
        if (p->isWindow()) return false;
    return true;
}

} // namespace

void FitFormToControls(QWidget& form) {
    std::vector<QRect> rects;
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (!InsideForm(child, &form)) continue;
        const QPoint origin = child->parentWidget() == &form
                                  ? child->pos()
                                  : child->parentWidget()->mapTo(&form, child->pos());
        rects.emplace_back(origin, child->size());
    }
    if (rects.empty()) return;
    form.resize(FittedClientSize(rects));
}

} // namespace marv
