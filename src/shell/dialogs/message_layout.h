#pragma once
// Geometry of the message box, kept apart from the widget so it can be checked without a window.
#include <QRect>
#include <QSize>
#include <vector>

namespace marv {

inline constexpr int MsgSpacing = 15;     // margin and gap around the buttons
inline constexpr int MsgPictureLeft = 15; // picture square (15,15)-(47,47)
inline constexpr int MsgPictureTop = 15;
inline constexpr int MsgPictureSize = 32;
inline constexpr int MsgLabelLeft = 62;
inline constexpr int MsgLabelCentreY = 31; // a one-line label is centred on the picture
inline constexpr int MsgButtonTop = 62;
inline constexpr int MsgButtonWidth = 105;
inline constexpr int MsgButtonHeight = 34;
inline constexpr int MsgButtonCount = 9; // bits 0 (Yes) .. 8 (Help)

struct TMsgButtonPlace {
    int bit;
    QRect rect;
};

struct TMessageLayout {
    QRect picture;
    QRect label;
    std::vector<TMsgButtonPlace> buttons; // visible buttons in bit order
    QSize client;
    int focusBit = -1; // the visible button with the highest bit
};

// The buttons actually shown for a button set: bits above 8 are dropped, and a set without any
// button that closes the box (only Help, or nothing) gets OK so the box can always be answered.
int EffectiveButtons(int buttons);

// Places picture, label and buttons for a label of the given size.
// Width: the larger of the width the buttons need, n*w + (n+1)*15, and the width the text needs,
// 62 + label width + 15; the row (n*w + (n-1)*15) starts at (client width - row width) / 2.
// A label taller than the picture (a text with several lines) starts no higher than the picture
// and pushes the button row down so that 15 pixels remain below it; a one-line label keeps the
// fixed geometry (buttons at y = 62, client height 111).
TMessageLayout LayoutMessageBox(int buttons, QSize labelSize);

} // namespace marv
