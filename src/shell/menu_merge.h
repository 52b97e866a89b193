#pragma once
// Merging a child window's menus into the main menu bar by group number: a child menu replaces
// every main menu of its group; the rest keep their places in ascending group order.
#include <QList>

class QMenu;
class QPainter;
class QRect;

namespace marv {

struct GroupedMenu {
    int group;
    QMenu* menu;
    friend bool operator==(const GroupedMenu&, const GroupedMenu&) = default;
};

QList<GroupedMenu> MergeMenus(const QList<GroupedMenu>& main, const QList<GroupedMenu>& child);

// A result window whose menus merge into the main menu while it is active.
class IMergedMenus {
public:
    virtual ~IMergedMenus() = default;
    virtual QList<GroupedMenu> MergedMenus() const = 0;
};

// A child window that can draw its whole content into any rectangle (pictures, printing).
class IDrawInRect {
public:
    virtual ~IDrawInRect() = default;
    virtual void DrawInRect(QPainter& painter, const QRect& rect) = 0;
};

} // namespace marv
