#include "graphs/picture/my_metafile.h"

#include "graphs/picture/picture_data.h"

#include <QPainter>

namespace marv {

void TPicture::Draw(QPainter&, const QRectF&) const {}

} // namespace marv
