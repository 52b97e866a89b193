/*
 * Builds the result windows' menus, each owned by its window and each item by its menu, both
 * carrying an object name and a text from the table.
 */
#include "windows/window_menus.h"

#include "shell/core/texts.h"
#include "windows/model/window_services.h"

#include <QMenu>

namespace marv {

QMenu* NamedMenu(QWidget& window, const char* name, int text) {
    auto* menu = new QMenu(LoadText(text), &window);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu* PlaceholderMenu(QWidget& window, const char* name, int text) {
    QMenu* menu = NamedMenu(window, name, text);
    menu->setEnabled(false);
    // The menu's bar action is disabled too, so the title greys out in the merged bar.
    menu->menuAction()->setEnabled(false);
    return menu;
}

QAction* NamedItem(QMenu& menu, const char* name, int text) {
    QAction* action = menu.addAction(LoadText(text));
    action->setObjectName(QLatin1String(name));
    return action;
}

bool EditGraphRecord(TGraphOptions& options) {
    IGraphOptionsDialogs* dialogs = WindowServices().Options;
    if (!dialogs) return false;
    // Editing a copy leaves the caller's record as it was after Cancel; with no options dialogs
    // registered the result is false.
    TGraphOptions edited = options;
    if (!dialogs->EditSingleGraph(edited)) return false;
    options = edited;
    return true;
}

} // namespace marv
