#pragma once
// Our writer of SVG: a recorded picture as an SVG document. Every recorded string becomes one
// text element that carries the recorded position of each of its characters, so the texts of
// an exported graph stay whole for searching, selecting and editing, and still take exactly
// the space the layout measured.
#include <QByteArray>

namespace marv {

struct TPictureData;

// The whole document, UTF-8. The view box is the picture's logical rectangle; the stated size
// is its size at the pixels per inch it was recorded with. Text metrics need a
// QGuiApplication.
QByteArray EncodeSvg(const TPictureData& picture);

} // namespace marv
