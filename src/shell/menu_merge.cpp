#include "menu_merge.h"

#include <algorithm>

namespace marv {

QList<GroupedMenu> MergeMenus(const QList<GroupedMenu>& main, const QList<GroupedMenu>& child) {
    QList<GroupedMenu> merged;
    for (const GroupedMenu& m : main) {
        const bool replaced = std::any_of(child.begin(), child.end(),
                                          [&](const GroupedMenu& c) { return c.group == m.group; });
        if (!replaced) merged.append(m);
    }
    // Child menus go after the main menus of the same or a lower group.
    for (const GroupedMenu& c : child) {
        auto at = std::find_if(merged.begin(), merged.end(),
                               [&](const GroupedMenu& m) { return m.group > c.group; });
        merged.insert(at, c);
    }
    return merged;
}

} // namespace marv
