#pragma once
// Small pictures shared by the picture tests.
#include "graphs/picture/my_metafile.h"
#include "graphs/picture/picture_data.h"

#include <QString>

namespace marv::test {

// A 480 x 300 graph-like picture: framed background, a red diagonal, a blue dashed line,
// a filled green ellipse, a triangle, a Cyrillic and a Latin label.
TPicture SampleGraph();

// Font records used by the tests (Arial resolves to whatever sans face the system has).
TFontRec ArialRec(TColorRef color = 0x0000FF, int size = 10);

// The first recorded operation of type Op, or nullptr.
template <class Op> const Op* FirstOp(const TPicture& picture) {
    if (picture.Data() == nullptr) return nullptr;
    for (const TPictureOp& op : picture.Data()->Ops)
        if (const auto* found = std::get_if<Op>(&op)) return found;
    return nullptr;
}

QString SampleDir();

// 200 x 100: two 100 x 100 pictures side by side, each painting itself red but clipped to the
// box (10, 10)-(50, 50) of its own, then a blue band across the bottom drawn after both.
TPicture TwoSquaresAndABand();

} // namespace marv::test
