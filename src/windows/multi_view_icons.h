#pragma once
// The pictures of the multigraphics window's four view buttons, drawn rather than stored.
#include <QIcon>

namespace marv {

// The picture of the button of a view (ViewModeKind), in two states: the curves turn from
// blue to red while the button is down. A null icon for an unknown view.
QIcon ViewButtonIcon(int view);

} // namespace marv
