#include "graphs/picture/wmf_writer.h"

#include "graphs/picture/picture_data.h"

namespace marv {

QByteArray EncodeWmf(const TPictureData&) { return {}; }

} // namespace marv
