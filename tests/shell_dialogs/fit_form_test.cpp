#include "shell/dialogs/fit_form.h"

#include <gtest/gtest.h>
#include <vector>

using namespace marv;

TEST(FittedClientSize, RightAndBottomMarginsEqualLeftAndTop) {
    // Leftmost control 8 from the left, topmost 12 from the top.
    const std::vector<QRect> controls = {{8, 20, 100, 25}, {40, 12, 200, 30}, {120, 60, 60, 24}};
    const QSize size = FittedClientSize(controls);
    EXPECT_EQ(size.width(), 240 + 8);  // rightmost edge 240, 8 pixels margin
    EXPECT_EQ(size.height(), 84 + 12); // lowest edge 84, 12 pixels margin
}

TEST(FittedClientSize, NoControlsGiveAnEmptySize) {
    EXPECT_FALSE(FittedClientSize({}).isValid());
}
