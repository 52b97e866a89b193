#include "shell/dialogs/message_layout.h"

#include <gtest/gtest.h>

using namespace marv;

namespace {

std::vector<int> Bits(const TMessageLayout& layout) {
    std::vector<int> bits;
    for (const auto& b : layout.buttons)
        bits.push_back(b.bit);
    return bits;
}

} // namespace

struct LayoutCase {
    const char* name;
    int buttons;
    QSize label;
    int clientWidth;
    std::vector<int> bits;
    std::vector<int> lefts;
    int focusBit;
};

class MessageLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLayoutTable, PlacesButtonsInBitOrderCentred) {
    const LayoutCase& c = GetParam();
    const TMessageLayout layout = LayoutMessageBox(c.buttons, c.label);
    EXPECT_EQ(layout.client, QSize(c.clientWidth, 111));
    EXPECT_EQ(Bits(layout), c.bits);
    std::vector<int> lefts;
    for (const auto& b : layout.buttons) {
        lefts.push_back(b.rect.x());
        EXPECT_EQ(b.rect.y(), 62);
        EXPECT_EQ(b.rect.size(), QSize(105, 34));
    }
    EXPECT_EQ(lefts, c.lefts);
    EXPECT_EQ(layout.focusBit, c.focusBit);
    EXPECT_EQ(layout.picture, QRect(QPoint(15, 15), QPoint(46, 46))); // 15..47 exclusive
    EXPECT_EQ(layout.label.x(), 62);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, MessageLayoutTable,
    ::testing::Values(
        // OK alone with a short text: the buttons need 135, the text less.
        LayoutCase{"OkShort", 4, {40, 16}, 135, {2}, {15}, 2},
        // OK alone with a longer text: 62 + 100 + 15 = 177, the button centred at 36.
        LayoutCase{"OkText", 4, {100, 16}, 177, {2}, {36}, 2},
        // Yes/No/Cancel: 3*105 + 4*15 = 375, focus on Cancel.
        LayoutCase{"YesNoCancel", 11, {50, 16}, 375, {0, 1, 3}, {15, 135, 255}, 3},
        // Yes/Cancel: focus on Cancel, the highest bit.
        LayoutCase{"YesCancel", 9, {50, 16}, 255, {0, 3}, {15, 135}, 3},
        // A long text widens the box; the row (345) stays centred: (677 - 345) / 2 = 166.
        LayoutCase{"LongText", 11, {600, 16}, 677, {0, 1, 3}, {166, 286, 406}, 3},
        // Odd leftover: (178 - 105) / 2 rounds down.
        LayoutCase{"OddWidth", 4, {101, 16}, 178, {2}, {36}, 2},
        // All nine buttons, Help last and focused.
        LayoutCase{"AllButtons",
                   0x1FF,
                   {10, 16},
                   9 * 105 + 10 * 15,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8},
                   {15, 135, 255, 375, 495, 615, 735, 855, 975},
                   8},
        // No button at all, or only Help, still offers OK; bits above 8 are ignored.
        LayoutCase{"NoButtons", 0, {10, 16}, 135, {2}, {15}, 2},
        LayoutCase{"HelpOnly", 0x100, {10, 16}, 255, {2, 8}, {15, 135}, 8},
        LayoutCase{"HighBits", 0x200 | 1, {10, 16}, 135, {0}, {15}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLayout, LongTextKeepsFifteenPixelsRightOfTheLabel) {
    const TMessageLayout layout = LayoutMessageBox(4, {700, 16});
    EXPECT_EQ(layout.label.x() + layout.label.width() + 15, layout.client.width());
    const QRect ok = layout.buttons.front().rect;
    EXPECT_EQ(ok.x(), layout.client.width() - (ok.x() + ok.width())); // margins left and right
}

TEST(MessageLayout, OneLineLabelIsCentredOnThePicture) {
    const TMessageLayout layout = LayoutMessageBox(4, {80, 16});
    EXPECT_EQ(layout.label.y(), 23);
    EXPECT_EQ(layout.label.y() + layout.label.height() / 2, 31);
}

TEST(MessageLayout, TallLabelPushesTheButtonsDown) {
    // Four lines of text: starts at the picture's top, 15 pixels above the buttons.
    const TMessageLayout layout = LayoutMessageBox(11, {200, 64});
    EXPECT_EQ(layout.label.y(), 15);
    const int buttonTop = layout.buttons.front().rect.y();
    EXPECT_EQ(buttonTop, 15 + 64 + 15);
    EXPECT_EQ(layout.client.height(), buttonTop + 34 + 15);
    for (const auto& b : layout.buttons)
        EXPECT_EQ(b.rect.y(), buttonTop);
}

TEST(MessageLayout, TwoLineLabelStillFitsTheFixedGeometry) {
    // 32 pixels fill the picture's height exactly: nothing moves yet.
    const TMessageLayout layout = LayoutMessageBox(4, {200, 32});
    EXPECT_EQ(layout.label.y(), 15);
    EXPECT_EQ(layout.buttons.front().rect.y(), 62);
    EXPECT_EQ(layout.client.height(), 111);
}
