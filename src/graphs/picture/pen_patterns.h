#pragma once
// The dash patterns of thin styled pens, in pixels (dash, gap, ...), shared by the picture
// replay and the style picker so both show the same lines.
#include <QList>

namespace marv {

QList<qreal> PenDashPattern(int style);

} // namespace marv
