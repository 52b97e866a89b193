#pragma once
// How recorded operations look, shared by the replay and the SVG writer so both show the
// same picture.
#include "graphs/picture/picture_data.h"

#include <QFont>
#include <QRect>
#include <QRectF>

namespace marv {

// Styles other than solid only apply to thin pens; a wider styled pen draws solid, as the
// metafile's players do.
bool IsStyledThin(const TPenRec& pen);

// The outline of a rectangle or ellipse recorded in box: right and bottom are excluded, and an
// inside-frame pen keeps its whole width inside the box.
QRectF ShapeBox(const QRect& box, const TPenRec& pen);

// The font a recorded text is drawn in.
QFont TextFontOf(const OpText& op);

} // namespace marv
