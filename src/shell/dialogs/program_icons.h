#pragma once
// The program's pictures compiled into the library: the program icon and the toolbar glyphs.
#include <QIcon>
#include <QString>

namespace marv {

// Registers the compiled-in pictures; safe to call any number of times. The icon functions
// below call it themselves.
void InitResources();

// The program icon (window and task list), from its drawing and its rendered sizes.
QIcon ProgramIcon();

// A toolbar glyph by name: "open", "savedata", "preview", "print", "exit", "report", "info",
// "data", "transform", "decompose", "reconstruct", "forecast", "prior", "next". The disabled
// look comes from QIcon's disabled mode. A null icon for an unknown name.
QIcon ToolbarIcon(const QString& name);

} // namespace marv
