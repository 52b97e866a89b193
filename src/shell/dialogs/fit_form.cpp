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

void FitFormToControls(QWidget& form) {
    // The form's own controls, shown or not. Controls nested in a panel or group lie inside it
    // (whatever sticks out is clipped), so the containers' rectangles already bound them; going
    // deeper would only pick up the inner parts of composite widgets such as scroll areas.
    std::vector<QRect> rects;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) rects.push_back(child->geometry());
    if (rects.empty()) return;
    form.resize(FittedClientSize(rects));
}

} // namespace marv
