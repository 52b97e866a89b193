/*
 * Pure geometry for the message box: EffectiveButtons settles which buttons are shown, and
 * LayoutMessageBox places the picture, the label and one centred row of those buttons, using the
 * constants in the header.
 */
#include "message_layout.h"

#include <algorithm>
#include <bit>

namespace marv {

int EffectiveButtons(int buttons) {
    // Only bits 0..8 are kept. With Help alone (1 << 8), closing is 0, so OK (bit 2) is added.
    int shown = buttons & ((1 << MsgButtonCount) - 1);
    const int closing = shown & ~(1 << 8); // every button but Help closes the box
    if (closing == 0) shown |= 1 << 2;     // OK
    return shown;
}

TMessageLayout LayoutMessageBox(int buttons, QSize labelSize) {
    TMessageLayout layout;
    const int shown = EffectiveButtons(buttons);

    layout.picture = QRect(MsgPictureLeft, MsgPictureTop, MsgPictureSize, MsgPictureSize);

    const int labelTop = std::max(MsgPictureTop, MsgLabelCentreY - labelSize.height() / 2);
    layout.label = QRect(QPoint(MsgLabelLeft, labelTop), labelSize);
    // Example with OK alone and a 200×16 label: labelTop is 23, the label bottom is 38, and
    // buttonTop is max(62, 54) = 62. The client is 277×111, and the row starts at x = 86.
    const int buttonTop = std::max(MsgButtonTop, layout.label.bottom() + 1 + MsgSpacing);

    const int n = std::popcount(static_cast<unsigned>(shown));
    const int rowWidth = n * MsgButtonWidth + (n - 1) * MsgSpacing;
    const int buttonsNeed = n * MsgButtonWidth + (n + 1) * MsgSpacing;
    const int textNeed = MsgLabelLeft + labelSize.width() + MsgSpacing;
    const int clientWidth = std::max(buttonsNeed, textNeed);

    int x = (clientWidth - rowWidth) / 2;
    for (int bit = 0; bit < MsgButtonCount; ++bit) {
        if (!(shown & (1 << bit))) continue;
        layout.buttons.push_back({bit, QRect(x, buttonTop, MsgButtonWidth, MsgButtonHeight)});
        x += MsgButtonWidth + MsgSpacing;
        layout.focusBit = bit;
    }
    layout.client = QSize(clientWidth, buttonTop + MsgButtonHeight + MsgSpacing);
    return layout;
}

} // namespace marv
