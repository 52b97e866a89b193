/*
 * Checks two pure layout helpers. ToolButtonLefts must give button positions where buttons in a
 * group step by 24 pixels and each new group starts 10 pixels further on. MergeMenus must let a
 * child's menus take their group's place while keeping the main menus' order.
 */
#include "shell/menu_merge.h"
#include "shell/toolbar_layout.h"

#include <gtest/gtest.h>

using namespace marv;

TEST(ToolbarLayout, GroupsOverlapByOnePixelAndAreSpaced) {
    const auto left = ToolButtonLefts(0, 25);
    EXPECT_EQ(left[TbOpen], 0);
    EXPECT_EQ(left[TbSaveData], 24);
    EXPECT_EQ(left[TbExit], 96);
    // Five buttons at a pitch of 24 plus one group gap of 10 give 130.
    EXPECT_EQ(left[TbReport], 5 * 24 + 10);
    EXPECT_EQ(left[TbData], 5 * 24 + 10 + 48);
    EXPECT_EQ(left[TbTransform], 8 * 24 + 20);
    EXPECT_EQ(left[TbForecast], 8 * 24 + 20 + 72);
    EXPECT_EQ(left[TbGrouping], 8 * 24 + 20 + 96);
    // 12*25+18+24 is 342, the same as TbGrouping's 308 plus one pitch of 24 and one gap of 10.
    EXPECT_EQ(left[TbPrior], 12 * 25 + 18 + 24);
    EXPECT_EQ(left[TbNext], 12 * 25 + 18 + 48);
}

TEST(MenuMerge, ChildMenusReplaceTheirGroupAndKeepOrder) {
    // These pointers are never real menus; they serve only as distinct identities that the
    // comparisons can tell apart.
    auto* file = reinterpret_cast<QMenu*>(1);
    auto* view = reinterpret_cast<QMenu*>(2);
    auto* calc = reinterpret_cast<QMenu*>(3);
    auto* windows = reinterpret_cast<QMenu*>(4);
    auto* help = reinterpret_cast<QMenu*>(5);
    auto* childOptions = reinterpret_cast<QMenu*>(6);
    auto* childCalc = reinterpret_cast<QMenu*>(7);
    const QList<GroupedMenu> main{{10, file}, {10, view}, {20, calc}, {40, windows}, {50, help}};
    // An empty child list must return the main list unchanged.
    EXPECT_EQ(MergeMenus(main, {}), main);
    // No main menu is in group 30, so the child menu is inserted between groups 20 and 40.
    const QList<GroupedMenu> merged = MergeMenus(main, {{30, childOptions}});
    EXPECT_EQ(
        merged,
        (QList<GroupedMenu>{
            {10, file}, {10, view}, {20, calc}, {30, childOptions}, {40, windows}, {50, help}}));
    // Group 20 is present, so the child's menu replaces calc rather than joining it.
    EXPECT_EQ(
        MergeMenus(main, {{20, childCalc}}),
        (QList<GroupedMenu>{{10, file}, {10, view}, {20, childCalc}, {40, windows}, {50, help}}));
}
