#pragma once
// What the single and top/bottom windows' menus share: their merge groups, named menus and
// items with texts of the text table, and editing a graph record in the options dialog.
#include "graphs/model/graph_options.h"

class QAction;
class QMenu;
class QWidget;

namespace marv {

// After the main window's calculation menu (20), before its windows menu (40).
inline constexpr int kActionsMenuGroup = 21;
inline constexpr int kOptionsMenuGroup = 31;

// A menu of the window, named for tests and scripts.
QMenu* NamedMenu(QWidget& window, const char* name, int text);
// A menu that only holds its place in the menu bar: disabled and empty.
QMenu* PlaceholderMenu(QWidget& window, const char* name, int text);
QAction* NamedItem(QMenu& menu, const char* name, int text);

// Shows a copy of the record in the single-graph options dialog and takes it back on OK.
// True when the record changed hands; false after Cancel or without the dialog.
bool EditGraphRecord(TGraphOptions& options);

} // namespace marv
