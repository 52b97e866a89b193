// The top/bottom result window: both graphs, the separator and its limits, show and hide of
// the top curves, aligned graphs, the options commands and drawing into a rectangle.
#include "graphs/panels/line_graph_panel.h"
#include "series_fixtures.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "window_test_support.h"
#include "windows/container_top_low.h"
#include "windows/graph_separator.h"
#include "windows/model/options_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

namespace marv {
namespace {

using namespace test;

// The source (amplitude 3) and its reconstruction (amplitude 2) above the residuals
// (amplitude 0.001, so the bottom graph's Y labels are wider), 600 x 400.
struct TopLowFixture {
    // Constructed before the window, so the menus and actions get English texts.
    EnglishTexts english;
    TFormContainerTopLow window{InitialWindowState::Normal};
    TopLowFixture() {
        // Amplitudes 3 and 2 in the top graph make TopY 3 with both curves shown and 2 with the
        // first hidden.
        window.TopSet = SetOf({Wave(300, 3.0), Wave(300, 2.0)});
        window.BottomSet = SetOf({Wave(300, 0.001)});
        window.Settings = BuiltInSettings();
        // The ampersand tests how the legend appears as action text.
        window.Settings.Graph1D.Func[0].LegFunc = QStringLiteral("Source & more");
        window.Settings.Graph1D.Func[1].LegFunc = QStringLiteral("Reconstruction");
        // Five fixed decimals with the automatic exact Y off make the bottom graph's Y labels
        // wider than the top's, which the alignment test relies on.
        window.Settings.GraphLow.ExactY = 5;
        window.Settings.GraphLow.AutoExactY = 0;
        window.AttachResult();
        ShowAt(window, 600, 400);
    }
    TGraphOptions& Top() { return window.Settings.Graph1D; }
    TGraphOptions& Bottom() { return window.Settings.GraphLow; }
    // Drags the separator from its middle to a client y.
    void Drag(int toY, bool release = true) {
        // The press lands 2 pixels into the 4-pixel separator, and the move is given in the
        // separator's own coordinates by subtracting its y; leaving out the release lets a test
        // look at the drag midway.
        TGraphSeparator& s = window.Separator();
        SendMouse(s, QEvent::MouseButtonPress, {50, 2});
        SendMouse(s, QEvent::MouseMove, {50, toY - s.y()});
        if (release) SendMouse(s, QEvent::MouseButtonRelease, {50, toY - s.y()});
    }
};

TEST(TopLowWindow, MenusCarryTheirGroupsTextsAndTheCurveLegends) {
    TopLowFixture f;
    const QList<GroupedMenu> menus = f.window.MergedMenus();
    // All three menus share group 31, and the Mode menu is disabled.
    ASSERT_EQ(menus.size(), 3);
    for (const GroupedMenu& m : menus)
        EXPECT_EQ(m.group, 31);
    EXPECT_EQ(menus[0].menu->title(), "&Actions");
    EXPECT_EQ(menus[1].menu->title(), "&Mode");
    EXPECT_FALSE(menus[1].menu->menuAction()->isEnabled());
    EXPECT_EQ(menus[2].menu->title(), "&Options");
    EXPECT_EQ(f.window.ActAlignGrphs->text(), "Align graphs");
    EXPECT_EQ(f.window.ActOptTopGr->text(), "&Top graph");
    EXPECT_EQ(f.window.ActOptLowGr->text(), "&Bottom graph");
    // The legend's ampersand is doubled so the action shows it as a character instead of making it
    // a shortcut marker.
    EXPECT_EQ(f.window.ActFunc1->text(), "Source && more") << "the legend as it is";
    EXPECT_EQ(f.window.ActFunc2->text(), "Reconstruction");
    EXPECT_TRUE(f.window.ActFunc1->isChecked() && f.window.ActFunc2->isChecked());
    EXPECT_EQ(f.window.Separator().toolTip(), "Graphics separator");
    EXPECT_EQ(f.window.Separator().cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(HelpContextOf(&f.window), 40);

    const std::vector<TSeriesSet> sets = f.window.DataSets();
    ASSERT_EQ(sets.size(), 2u);
    // The top set comes first and the bottom set second.
    EXPECT_EQ(sets[0].Items, f.window.TopSet.Items) << "the top set first";
    EXPECT_EQ(sets[1].Items, f.window.BottomSet.Items);
}

TEST(TopLowWindow, TheSeparatorSplitsTheWindowInTheMiddle) {
    TopLowFixture f;
    EXPECT_EQ(f.window.SeparatorTop(), 200);
    // At 600 x 400 the separator sits at 200 and is 4 high, so the bottom panel starts at 204 and
    // is 400 - 204 = 196 high.
    EXPECT_EQ(f.window.Separator().geometry(), QRect(0, 200, 600, 4));
    EXPECT_EQ(f.window.TopPanel().geometry(), QRect(0, 0, 600, 200));
    EXPECT_EQ(f.window.BottomPanel().geometry(), QRect(0, 204, 600, 196));
    EXPECT_EQ(f.Top().NumFunc, 2);
    EXPECT_EQ(f.Top().TopY, 3.0);
    EXPECT_EQ(f.Bottom().NumFunc, 1);
}

TEST(TopLowWindow, DraggingShowsTheLineWithinTheLimitsAndMovesTheSeparatorOnRelease) {
    TopLowFixture f;
    TGraphSeparator& s = f.window.Separator();
    const struct {
        int to, expected;
    } cases[] = {{120, 120}, {3, 10}, {-40, 10}, {392, 390}, {600, 390}, {300, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        f.Drag(c.to, false);
        ASSERT_TRUE(s.IsDragging());
        EXPECT_EQ(s.DragY(), c.expected);
        EXPECT_TRUE(s.DragLine().isVisible());
        EXPECT_EQ(s.DragLine().parentWidget(), &f.window) << "drawn inside the window only";
        // The drag line is 2 pixels high, starting one pixel above the clamped position.
        EXPECT_EQ(s.DragLine().geometry(), QRect(0, c.expected - 1, 600, 2));
        // While the button is held only the line moves; the separator stays where it was.
        EXPECT_EQ(f.window.SeparatorTop(), s.y()) << "the separator waits for the release";
        SendMouse(s, QEvent::MouseButtonRelease, {50, c.to - s.y()});
        EXPECT_FALSE(s.IsDragging());
        EXPECT_FALSE(s.DragLine().isVisible());
        EXPECT_EQ(f.window.SeparatorTop(), c.expected);
        EXPECT_EQ(f.window.TopPanel().height(), c.expected);
        // The bottom panel starts 4 pixels below the separator, which is the separator's height.
        EXPECT_EQ(f.window.BottomPanel().y(), c.expected + 4);
        EXPECT_EQ(f.window.BottomPanel().Picture().Height(),
                  f.window.BottomPanel().Surface().height())
            << "rebuilt for the new height";
    }
    // Only the left button drags.
    SendMouse(s, QEvent::MouseButtonPress, {50, 2}, Qt::RightButton);
    // A right-button press must not start a drag.
    EXPECT_FALSE(s.IsDragging());
}

TEST(TopLowWindow, ResizingPutsTheSeparatorBackToTheMiddle) {
    TopLowFixture f;
    f.Drag(100);
    ASSERT_EQ(f.window.SeparatorTop(), 100);
    f.window.hide();
    // Hiding and showing again at the same size must not move the separator.
    f.window.show(); // shown again at the same size: where the user left it
    QApplication::processEvents();
    EXPECT_EQ(f.window.SeparatorTop(), 100);
    ResizeTo(f.window, 500, 301);
    // Any resize puts the separator back at half the height: 301 / 2 gives 150, and the bottom
    // panel then runs from 154 over 301 - 154 = 147.
    EXPECT_EQ(f.window.SeparatorTop(), 150);
    EXPECT_EQ(f.window.Separator().width(), 500);
    EXPECT_EQ(f.window.BottomPanel().geometry(), QRect(0, 154, 500, 147));
}

TEST(TopLowWindow, HidingTopCurvesNarrowsTheRangeAndBothHiddenGiveMinusOneToOne) {
    TopLowFixture f;
    f.window.ActFunc1->trigger();
    EXPECT_FALSE(f.window.ActFunc1->isChecked());
    EXPECT_EQ(f.Top().Func[0].ShowFunc, 0);
    EXPECT_DOUBLE_EQ(f.Top().TopY, 2.0) << "the reconstruction alone";
    f.window.ActFunc2->trigger();
    // With both top curves hidden, the range falls back to -1..1.
    EXPECT_EQ(f.Top().LowY, -1.0);
    EXPECT_EQ(f.Top().TopY, 1.0);
    f.window.ActFunc1->trigger();
    EXPECT_TRUE(f.window.ActFunc1->isChecked());
    EXPECT_DOUBLE_EQ(f.Top().TopY, 3.0);
    // Showing the first curve again brings back its range of 3, while the second stays hidden.
    EXPECT_EQ(f.Top().Func[1].ShowFunc, 0);
    EXPECT_FALSE(f.window.ActFunc2->isChecked());
}

TEST(TopLowWindow, AligningGivesBothGraphsTheWiderColumnsAndSwitchesTheAutomaticWidthsOff) {
    TopLowFixture f;
    TGraphicControl1D& top = f.window.TopPanel();
    TGraphicControl1D& bottom = f.window.BottomPanel();
    // Five decimals below against two digits above make the bottom graph's Y label column the
    // wider one.
    ASSERT_LT(top.UsedWidthLegY, bottom.UsedWidthLegY) << "five digits below, two above";
    const int labels = bottom.UsedWidthLegY;
    // The legend box width both graphs get is the larger of the two.
    const int box = std::max(top.UsedWidthLegBox, bottom.UsedWidthLegBox);
    f.window.ActAlignGrphs->trigger();
    // Both graphs take the same fixed widths, with their automatic widths switched off.
    for (TGraphOptions* o : {&f.Top(), &f.Bottom()}) {
        EXPECT_EQ(o->AutoWidthLegY, 0);
        EXPECT_EQ(o->AutoSizeLegBox, 0);
        EXPECT_EQ(o->WidthLegY, labels);
        EXPECT_EQ(o->WidthLegBox, box);
    }
    EXPECT_EQ(top.UsedWidthLegY, labels);
    EXPECT_EQ(bottom.UsedWidthLegY, labels);
    ResizeTo(f.window, 640, 420);
    // Because the automatic widths stay off, a rebuild for the new size keeps the aligned width.
    EXPECT_EQ(top.UsedWidthLegY, labels) << "the alignment survives a rebuild";
}

TEST(TopLowWindow, EachGraphHasItsOwnOptionsAndSaveWritesTheBlockAsItIs) {
    ScriptedWindowServices services;
    QTemporaryDir dir;
    TopLowFixture f;
    services.Options.Edit = [](TGraphOptions& o) { o.ClrIntFon = 0x00EEEE; };
    // The scripted dialog applies its edit only through EditSingleGraph, so the edit showing up
    // means both graph commands open that dialog, each on its own graph's block.
    f.window.ActOptLowGr->trigger();
    EXPECT_EQ(f.Bottom().ClrIntFon, 0x00EEEEu);
    EXPECT_EQ(f.Top().ClrIntFon, 0xFFFFFFu);
    services.Options.Edit = [](TGraphOptions& o) { o.ClrIntFon = 0x00DDDD; };
    f.window.ActOptTopGr->trigger();
    EXPECT_EQ(f.Top().ClrIntFon, 0x00DDDDu);
    EXPECT_EQ(f.Bottom().ClrIntFon, 0x00EEEEu);

    const QString path = dir.filePath("toplow.opt");
    services.Files.Answers = {path};
    f.window.ActSaveOpt->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is the record of the settings as they are; the bottom block keeps its own
    // background.
    EXPECT_EQ(file.readAll(), OptionsRecord(f.window.Settings)) << "no copy between the graphs";

    TContainerSettings look = BuiltInSettings();
    look.GraphLow.ShowGridY = 0;
    const QString other = dir.filePath("other.opt");
    ASSERT_TRUE(WriteOptionsFile(other, look));
    services.Files.Answers = {other};
    // Loading takes the bottom graph's grid setting, while the curve actions keep their legends.
    f.window.ActLoadOpt->trigger();
    EXPECT_EQ(f.Bottom().ShowGridY, 0);
    EXPECT_EQ(f.window.ActFunc1->text(), "Source && more") << "legends stay";
}

TEST(TopLowWindow, DrawInRectKeepsTheArrangementOfBothGraphs) {
    TopLowFixture f;
    // Twice the client size: both graphs drawn at twice their places, the separator's rows
    // left empty.
    QImage page(1200, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        f.window.DrawInRect(painter, page.rect());
    }
    // The page is twice the client size, so k = 2: the separator's top row doubles, and its 4 rows
    // become 8 rows left white.
    const int separatorTop = 2 * f.window.SeparatorTop();
    EXPECT_TRUE(HasInk(page, {0, 0, 1200, separatorTop}));
    EXPECT_FALSE(HasInk(page, {0, separatorTop, 1200, 8}));
    EXPECT_TRUE(HasInk(page, {0, separatorTop + 8, 1200, 800 - separatorTop - 8}));

    // With a height of 0 there is no client area to scale from, so nothing is drawn.
    ResizeTo(f.window, 600, 0);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        f.window.DrawInRect(painter, page.rect());
    }
    EXPECT_FALSE(HasInk(page, page.rect())) << "no client area, nothing drawn";
}

} // namespace
} // namespace marv
