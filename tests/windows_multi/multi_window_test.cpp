// The multigraphics window driven as a user would: paging by the scroll bar, views and pair
// rules from the menus and tool buttons, finding a pair, the options commands answered through
// scripted services, the captions, and the printed page.
#include "graphs/panels/graph_panel.h"
#include "graphs/panels/phase_graph_panel.h"
#include "multi_fixtures.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "windows/model/options_file.h"
#include "windows/model/window_services.h"
#include "windows/multi_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <deque>
#include <functional>

namespace marv {
namespace {

using test::MakeSet;

// Options dialogs that run a scripted edit on the copy they are given.
struct ScriptedOptions : IGraphOptionsDialogs {
    // Each hook is optional: an empty Edit1D or Edit2D makes the matching dialog answer as if
    // Cancel were pressed, so a test sets only the hooks it needs.
    std::function<bool(TGraphOptions&)> Edit1D, Edit2D;
    std::function<bool(TMultiOptions&)> EditMulti;
    QStringList Captions;

    // The single-graph dialog is always cancelled here, because no test in this file drives it.
    bool EditSingleGraph(TGraphOptions&) override { return false; }
    bool EditGraph1D(TGraphOptions& o) override { return Edit1D && Edit1D(o); }
    bool EditGraph2D(TGraphOptions& o) override { return Edit2D && Edit2D(o); }
    // Every caption is recorded, even when no EditMulti hook is set, so a test can check which
    // options record the window asked to edit.
    bool EditMultiGraph(TMultiOptions& o, const QString& caption) override {
        Captions << caption;
        return EditMulti && EditMulti(o);
    }
};

// Pair dialog answering from a queue of scripted answers, where a queued nullopt plays a cancelled
// dialog.
struct ScriptedPair : IPairDialog {
    std::deque<std::optional<std::pair<int, int>>> Answers;
    QList<int> Limits;
    // The series count passed in is recorded in Limits. For example, finding a pair among four
    // series records {4}.
    std::optional<std::pair<int, int>> AskPair(int seriesCount) override {
        Limits << seriesCount;
        // Once the queue runs dry, every further request is cancelled, so extra triggers do
        // nothing.
        if (Answers.empty()) return std::nullopt;
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// The texts the tests compare with are the English ones; windows take them when created.
struct EnglishTexts {
    EnglishTexts() { SetLanguage(Language::English); }
};

// Owns one multigraphics window together with its scripted services. Member order is load-bearing:
// the texts are set first, then the services are installed, and only then is the window built, so
// the window takes English texts and the scripted dialogs when it is created.
struct WindowFixture {
    EnglishTexts english;
    ScriptedMessages messages;
    ScriptedOptions options;
    ScriptedPair pair;
    ScriptedFileDialogs files;
    // Keeps the services that were installed before, so the destructor can put them back.
    TWindowServices previous = SetWindowServices({&files, &options, &pair});
    // Declared last, so it is destroyed first, while the scripted services it points at are still
    // installed.
    TFormContainerMulti window;

    // Builds the window with the built-in settings, then the requested view and pair rule, then
    // any further adjustment. The window is shown before AttachResult, so the first page is laid
    // out at 800 x 600.
    explicit WindowFixture(int series, int view = ViewIndividual, int rule = PairsAll,
                           void (*adjust)(TContainerSettings&) = nullptr) {
        window.SeriesSet = MakeSet(series);
        window.Settings = BuiltInSettings();
        window.Settings.ViewMode = static_cast<std::uint8_t>(view);
        window.Settings.PairCombination = static_cast<std::uint8_t>(rule);
        if (adjust) adjust(window.Settings);
        window.resize(800, 600);
        window.show();
        window.AttachResult();
    }
    // Restores the global services, so later tests do not see this fixture's scripted objects.
    ~WindowFixture() { SetWindowServices(previous); }
    // Copying is deleted because every copy would restore the global services a second time.
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Titles of the panels on the current page, in the window's order. Individual panels carry
    // "S<s>"; pair panels carry "S<a> - S<b>".
    QStringList Titles() const {
        QStringList titles;
        for (const auto& item : window.Graphs().Items())
            titles << item->Options.Title;
        return titles;
    }
    // Gives a guarded pointer to the first panel, or null when the page is empty. It becomes null
    // once the window destroys the panel, which is how the tests detect a rebuild.
    QPointer<TGrphControl> FirstPanel() const {
        const auto& items = window.Graphs().Items();
        return items.empty() ? nullptr : items.front()->Control.get();
    }
};

// Names from "S<from>" to "S<to>", both ends included. If from is greater than to, the list is
// empty.
QStringList Names(int from, int to) {
    QStringList names;
    for (int s = from; s <= to; ++s)
        names << QStringLiteral("S%1").arg(s);
    return names;
}

// Twenty series on the built-in 3 x 3 grid, so nine panels fit on a page.
TEST(MultiWindow, ScrollBarPagesAndAGridChangeKeepsTheLastPageFull) {
    WindowFixture f(20);
    QScrollBar& bar = *f.window.ScrollBar;
    EXPECT_TRUE(bar.isEnabled());
    // With 20 series and a page of 9, the bar's range ends at 20 - 9 = 11 and a page step moves by
    // 9.
    EXPECT_EQ(bar.maximum(), 11);
    EXPECT_EQ(bar.pageStep(), 9);
    EXPECT_EQ(f.Titles(), Names(1, 9));

    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    // FirstInd counts from 1, so bar value 11 shows series 12 to 20, a full last page.
    EXPECT_EQ(f.window.FirstInd(), 12);
    EXPECT_EQ(f.Titles(), Names(12, 20));
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(f.Titles(), Names(11, 19));
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(f.Titles(), Names(12, 20));

    f.options.EditMulti = [](TMultiOptions& o) {
        o.Rows = o.Cols = 4;
        return true;
    };
    // After the grid becomes 4 x 4, a page holds 16. The maximum drops to 20 - 16 = 4, and the old
    // value of 11 is clamped to 4, so FirstInd becomes 5 and the last page stays full with series
    // 5 to 20.
    f.window.miOpt_Multi1D->trigger();
    EXPECT_EQ(f.options.Captions, QStringList{"Individual multigraphics options"});
    EXPECT_EQ(f.window.FirstInd(), 5);
    EXPECT_EQ(f.Titles(), Names(5, 20));
    EXPECT_EQ(bar.maximum(), 4);
    EXPECT_EQ(bar.value(), 4);
    EXPECT_EQ(bar.pageStep(), 16);
}

// While the thumb is held down, moving it leaves the page alone. On release, the value 5 becomes
// FirstInd 6.
TEST(MultiWindow, DraggingTheThumbChangesThePageOnlyWhenReleased) {
    WindowFixture f(20);
    QScrollBar& bar = *f.window.ScrollBar;
    bar.setSliderDown(true);
    bar.setSliderPosition(5);
    EXPECT_EQ(f.Titles(), Names(1, 9));
    bar.setSliderDown(false);
    EXPECT_EQ(f.Titles(), Names(6, 14));
    EXPECT_EQ(f.window.FirstInd(), 6);
}

// Each view keeps its own position: leaving the individual view at value 9 and coming back shows
// series 10 to 18 again.
TEST(MultiWindow, EachViewReturnsToItsOwnPage) {
    WindowFixture f(20);
    f.window.ScrollBar->setValue(9);
    EXPECT_EQ(f.window.FirstInd(), 10);

    // With 20 series under the all-pairs rule there are 20 * 19 / 2 = 190 pairs. The running 2D
    // view shows one pair at a time, so the bar ends at 189.
    f.window.SetView(ViewPair2DRunning);
    EXPECT_EQ(f.window.FirstPair(), 1);
    EXPECT_EQ(f.window.ScrollBar->pageStep(), 1) << "pair by pair";
    EXPECT_EQ(f.window.ScrollBar->maximum(), 190 - 1);
    f.window.ScrollBar->setValue(3);
    // Value 3 is the fourth pair, counted as (1,2), (1,3), (1,4), (1,5).
    EXPECT_EQ(f.Titles(), QStringList{"S1 - S5"});

    f.window.SetView(ViewIndividual);
    EXPECT_EQ(f.Titles(), Names(10, 18));
    EXPECT_EQ(f.window.ScrollBar->value(), 9);
    f.window.SetView(ViewGraphs2D);
    EXPECT_EQ(f.window.ScrollBar->pageStep(), 9);
    // The 2D grid view returns to pairs at the same first pair that the running view left, S1 -
    // S5, and pages nine pairs at a time.
    EXPECT_EQ(f.Titles().first(), "S1 - S5") << "the pair views share their first pair";
}

// With six series, value 4 is pair 5. Picking the current view or rule again, through any route,
// must keep the same panels and the same position.
TEST(MultiWindow, TheCurrentViewOrRuleAgainChangesNothing) {
    WindowFixture f(6, ViewPair2DRunning);
    f.window.ScrollBar->setValue(4);
    const QPointer<TGrphControl> panel = f.FirstPanel();
    f.window.SetView(ViewPair2DRunning);
    f.window.ViewButtons[ViewPair2DRunning]->click();
    f.window.mi2D1->trigger();
    f.window.SetCombination(PairsAll);
    f.window.miPairRules[PairsAll]->trigger();
    EXPECT_FALSE(panel.isNull()) << "no rebuild";
    EXPECT_EQ(f.window.FirstPair(), 5);

    // A different rule rebuilds the panels and starts again at pair 1. Under PairsNear that pair
    // is S1 - S2, and only that rule's item is checked.
    f.window.miPairRules[PairsNear]->trigger();
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(f.window.Settings.PairCombination, PairsNear);
    EXPECT_EQ(f.window.FirstPair(), 1) << "another rule starts at its first pair";
    EXPECT_EQ(f.Titles(), QStringList{"S1 - S2"});
    for (int rule = 0; rule < 4; ++rule)
        EXPECT_EQ(f.window.miPairRules[static_cast<std::size_t>(rule)]->isChecked(),
                  rule == PairsNear);
}

// With a single series no pair can be formed, so every pair view has no panels and a disabled bar.
TEST(MultiWindow, OneSeriesLeavesThePairViewsEmpty) {
    for (int view : {ViewPair1D, ViewPair2DRunning, ViewGraphs2D}) {
        WindowFixture f(1, view);
        EXPECT_TRUE(f.window.Graphs().Items().empty()) << "view " << view;
        EXPECT_FALSE(f.window.ScrollBar->isEnabled()) << "view " << view;
    }
}

// One row per view gives which commands are enabled and which mode items are checked. The last two
// columns are the checks of the individual-view item and the pair-view item.
TEST(MultiWindow, CommandsAndButtonsFollowTheView) {
    const struct Case {
        int view;
        bool align, find, opt1D, opt2D, multi1D, multi2D, rules;
        bool individual, pairs;
    } cases[] = {
        {ViewIndividual, true, false, true, false, true, false, false, true, false},
        {ViewPair1D, true, true, true, false, false, true, true, false, true},
        {ViewPair2DRunning, false, true, false, true, false, true, true, false, true},
        {ViewGraphs2D, false, true, false, true, false, true, true, false, true},
    };
    WindowFixture f(5);
    for (const Case& c : cases) {
        // Views are switched here with the tool buttons. The menu items and buttons must then
        // agree that exactly one view is checked.
        f.window.ViewButtons[static_cast<std::size_t>(c.view)]->click();
        ASSERT_EQ(f.window.Settings.ViewMode, c.view);
        TFormContainerMulti& w = f.window;
        EXPECT_EQ(w.miAlignGrphs->isEnabled(), c.align) << "view " << c.view;
        EXPECT_EQ(w.miFindDouble->isEnabled(), c.find) << "view " << c.view;
        EXPECT_EQ(w.miOpt_1D->isEnabled(), c.opt1D) << "view " << c.view;
        EXPECT_EQ(w.miOpt_2D->isEnabled(), c.opt2D) << "view " << c.view;
        EXPECT_EQ(w.miOpt_Multi1D->isEnabled(), c.multi1D) << "view " << c.view;
        EXPECT_EQ(w.miOpt_Multi2D->isEnabled(), c.multi2D) << "view " << c.view;
        EXPECT_EQ(w.miOpt_Doub->isEnabled(), c.rules) << "view " << c.view;
        EXPECT_EQ(w.miPrivateGrph->isChecked(), c.individual) << "view " << c.view;
        EXPECT_EQ(w.miDoubleGrph->isChecked(), c.pairs) << "view " << c.view;
        const QAction* items[] = {w.miPrivateGrph, w.mi1D2, w.mi2D1, w.mi2D};
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(items[v]->isChecked(), v == c.view) << "item " << v << ", view " << c.view;
            EXPECT_EQ(w.ViewButtons[static_cast<std::size_t>(v)]->isChecked(), v == c.view)
                << "button " << v << ", view " << c.view;
        }
        // Saving options, loading options and the two mode items stay enabled in every view.
        for (QAction* always : {w.miOpt_Save, w.miOpt_Load, w.miPrivateGrph, w.miDoubleGrph})
            EXPECT_TRUE(always->isEnabled());
    }
    f.window.mi1D2->trigger();
    EXPECT_EQ(f.window.Settings.ViewMode, ViewPair1D) << "the menu items switch views too";
}

// Three cases: finding a pair in the running view, finding one on a grid page that must stay full,
// and a search that is cancelled and then fails.
TEST(MultiWindow, FindingAPairPutsItOnThePage) {
    {
        WindowFixture f(4, ViewPair2DRunning);
        // Four series give the pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4). (2,4) is pair 5,
        // which is bar value 4.
        f.pair.Answers = {std::pair{2, 4}};
        f.window.miFindDouble->trigger();
        EXPECT_EQ(f.pair.Limits, QList<int>{4});
        EXPECT_EQ(f.window.FirstPair(), 5);
        EXPECT_EQ(f.window.ScrollBar->value(), 4);
        EXPECT_EQ(f.Titles(), QStringList{"S2 - S4"});
    }
    {
        // There are 10 pairs and 9 fit on a page, so the first pair can be at most 2. Pair 5
        // therefore lands on the page that runs from S1 - S3 to S4 - S5, not at its top.
        WindowFixture f(5, ViewGraphs2D); // 10 pairs on 3 x 3; pair 5 is (2, 3)
        f.pair.Answers = {std::pair{2, 3}};
        f.window.miFindDouble->trigger();
        EXPECT_EQ(f.window.FirstPair(), 2);
        EXPECT_EQ(f.window.ScrollBar->value(), 1);
        EXPECT_EQ(f.Titles().first(), "S1 - S3");
        EXPECT_EQ(f.Titles().last(), "S4 - S5");
    }
    {
        WindowFixture f(5, ViewPair1D, PairsNear);
        f.window.ScrollBar->setValue(2);
        // The first answer cancels, and nothing is shown. The second asks for (1,3), which the
        // near rule never forms, because with five series it gives only (1,2), (2,3), (3,4) and
        // (4,5).
        f.pair.Answers = {std::nullopt, std::pair{1, 3}};
        f.window.miFindDouble->trigger();
        EXPECT_TRUE(f.messages.shown.isEmpty()) << "cancelled";
        f.window.miFindDouble->trigger();
        ASSERT_EQ(f.messages.shown.size(), 1);
        EXPECT_EQ(f.messages.shown[0].text, "Can't find the pair");
        EXPECT_EQ(f.messages.shown[0].kind, MsgInformation);
        EXPECT_EQ(f.messages.shown[0].buttons, ButtonsOk);
        // Bar value 2 is pair 3, (3,4). The 1D pair view shows its two series as panels S3 and S4.
        EXPECT_EQ(f.window.FirstPair(), 3) << "nothing else changes";
        EXPECT_EQ(f.Titles(), (QStringList{"S3", "S4"}));
    }
}

// The dialogs receive copies of the options. Cancel must leave the settings and panels untouched,
// while OK stores the copy and rebuilds every panel with it.
TEST(MultiWindow, OptionDialogsEditCopiesTakenOnlyAfterOk) {
    WindowFixture f(5);
    const TGraphOptions before = f.window.Settings.Graph1D;
    f.options.Edit1D = [](TGraphOptions& o) {
        o.ShowGridX = 0;
        return false; // Cancel
    };
    QPointer<TGrphControl> panel = f.FirstPanel();
    f.window.miOpt_1D->trigger();
    EXPECT_EQ(f.window.Settings.Graph1D, before);
    EXPECT_FALSE(panel.isNull()) << "no rebuild after Cancel";

    f.options.Edit1D = [](TGraphOptions& o) {
        o.ShowGridX = 0;
        return true;
    };
    f.window.miOpt_1D->trigger();
    EXPECT_TRUE(panel.isNull());
    for (const auto& item : f.window.Graphs().Items())
        EXPECT_EQ(item->Options.ShowGridX, 0);

    f.window.SetView(ViewGraphs2D);
    f.options.Edit2D = [](TGraphOptions& o) {
        o.CommonGapX = 1;
        o.CommonLow = -3;
        o.CommonHigh = 4;
        return true;
    };
    f.window.miOpt_2D->trigger();
    // The common low bound of -3 set in the 2D dialog becomes the left edge of the first 2D
    // panel's view.
    EXPECT_EQ(f.window.Graphs().Items().front()->Options.ViewLeftX, -3);
    f.window.miOpt_Multi2D->trigger();
    EXPECT_EQ(f.options.Captions.last(), "Pair multigraphics options");

    // Installing empty services makes the options and find commands do nothing. The scripted
    // services are put back before the fixture's destructor runs.
    const TWindowServices scripted = SetWindowServices({});
    panel = f.FirstPanel();
    f.window.miOpt_2D->trigger();
    f.window.miFindDouble->trigger();
    EXPECT_FALSE(panel.isNull()) << "without dialogs nothing happens";
    SetWindowServices(scripted);
}

// The file dialog is scripted to answer with a path in a temporary directory. The save output is
// then checked with the options-file functions directly.
TEST(MultiWindow, SaveAndLoadOptions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("multi.opt");
    WindowFixture f(5);
    f.window.Settings.Graph1D.ShowGridY = 0;
    f.window.Settings.Graph1D.VisibPnt = 333;
    f.window.Settings.ViewMode = ViewIndividual;
    f.files.Answers = {path};
    f.window.miOpt_Save->trigger();
    // The file is read into the built-in settings, so only what the file holds differs from them.
    TContainerSettings saved = BuiltInSettings();
    ASSERT_EQ(ReadOptionsFile(path, saved), OptionsReadResult::Ok);
    EXPECT_EQ(saved.GraphLow.ShowGridY, 0) << "the line graph is written as the bottom graph too";
    EXPECT_EQ(saved.GraphLow.VisibPnt, 333);
    EXPECT_EQ(saved.Graph1D.VisibPnt, 333);

    // Rewriting the file with another view and rule checks that loading switches the menus,
    // buttons and panels as well as the settings.
    saved.ViewMode = ViewGraphs2D;
    saved.PairCombination = PairsOddWithEven;
    ASSERT_TRUE(WriteOptionsFile(path, saved));
    f.files.Answers = {path};
    f.window.miOpt_Load->trigger();
    EXPECT_EQ(f.window.Settings.ViewMode, ViewGraphs2D);
    EXPECT_TRUE(f.window.mi2D->isChecked());
    EXPECT_TRUE(f.window.ViewButtons[ViewGraphs2D]->isChecked());
    EXPECT_TRUE(f.window.miPairRules[PairsOddWithEven]->isChecked());
    // Five series under the odd-with-even rule give S1 - S2 and S3 - S4 here. The panels are 2D
    // controls.
    EXPECT_EQ(f.Titles(), (QStringList{"S1 - S2", "S3 - S4"}));
    EXPECT_NE(dynamic_cast<TGraphicControl2D*>(f.FirstPanel().data()), nullptr);
}

// The individual record has a title, an empty top legend, and a bottom legend whose flag is off.
// The pair record has only a top legend.
TEST(MultiWindow, CaptionsShowWhenTheyHaveTextAndTheirFlagAndTheWorkAreaFollows) {
    WindowFixture f(5, ViewIndividual, PairsAll, [](TContainerSettings& s) {
        s.MultiInd.Title = QStringLiteral("Eigenvectors");
        s.MultiInd.TopLeg = QString();
        s.MultiInd.LowLeg = QStringLiteral("hidden by its flag");
        s.MultiInd.ShowLegLow = 0;
        s.MultiPair.TopLeg = QStringLiteral("Pairs");
    });
    TFormContainerMulti& w = f.window;
    EXPECT_TRUE(w.Lab_Title->isVisible());
    EXPECT_EQ(w.Lab_Title->text(), "Eigenvectors");
    EXPECT_FALSE(w.Lab_LegTop->isVisible());
    EXPECT_FALSE(w.Lab_LegLow->isVisible());
    const QRect work = w.WorkArea->geometry();
    // Only visible captions take room: the work area starts right below the tool panel and the
    // title, and it runs to the window's bottom.
    EXPECT_EQ(work.top(), TFormContainerMulti::ToolPanelHeight + w.Lab_Title->height());
    EXPECT_EQ(work.bottom(), w.height() - 1);
    // The stored work rectangle has exclusive right and bottom edges, one past the geometry's last
    // pixel.
    EXPECT_EQ(w.Settings.MultiInd.WorkRect,
              (TWorkRect{0, std::int16_t(work.top()), std::int16_t(work.right() + 1),
                         std::int16_t(work.bottom() + 1)}));
    // The scroll bar starts at the first column to the right of the work area.
    EXPECT_EQ(w.ScrollBar->geometry().left(), work.right() + 1);

    w.SetView(ViewPair1D);
    // Switching to a pair view lays the captions out again from the pair record, so the top legend
    // now sets where the work area starts.
    EXPECT_FALSE(w.Lab_Title->isVisible()) << "the pair record has no title";
    EXPECT_TRUE(w.Lab_LegTop->isVisible());
    EXPECT_EQ(w.Lab_LegTop->text(), "Pairs");
    EXPECT_EQ(w.Settings.MultiPair.WorkRect.Top,
              TFormContainerMulti::ToolPanelHeight + w.Lab_LegTop->height());
}

// After the resize, the stored work area follows the new size. The panels are placed again in its
// cells, and the window keeps the page starting at series 5.
TEST(MultiWindow, ResizingLaysThePageOutAgain) {
    WindowFixture f(20);
    f.window.ScrollBar->setValue(4);
    f.window.resize(1000, 700);
    QApplication::processEvents();
    const TWorkRect area = f.window.Settings.MultiInd.WorkRect;
    EXPECT_EQ(area.Right, f.window.WorkArea->geometry().right() + 1);
    EXPECT_EQ(area.Bottom, 700);
    // CellRect with 3, 3 and 9 gives the cell where the last of the nine panels is expected.
    const TCellRect last = CellRect(area, 3, 3, 9);
    EXPECT_EQ(f.window.Graphs().Items().back()->Control->geometry(),
              QRect(last.Left, last.Top, last.Width(), last.Height()));
    EXPECT_EQ(f.Titles(), Names(5, 13)) << "the page stays";
}

// The bounding box of everything not white.
QRect InkOf(const QImage& image) {
    // Each non-white pixel is united into the box, so an all-white image gives an empty rectangle.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A 2 x 2 page of four panels under a title. The picture must be scaled evenly into the target and
// anchored at its top-left corner.
TEST(MultiWindow, ThePrintedPageKeepsItsProportions) {
    WindowFixture f(4, ViewIndividual, PairsAll, [](TContainerSettings& s) {
        s.MultiInd.Rows = s.MultiInd.Cols = 2;
        s.MultiInd.Title = QStringLiteral("Eigenvectors");
    });
    TFormContainerMulti& w = f.window;
    // The page being printed is the work area's width by everything below the tool panel, so it
    // includes the title.
    const int pageW = w.WorkArea->width();
    const int pageH = w.height() - TFormContainerMulti::ToolPanelHeight;
    TGrphControl& last = *w.Graphs().Items().back()->Control;
    // The last panel's surface is taken relative to the title's top, because the printed page
    // begins at the title.
    const QRect surface(last.x(), last.y() - w.Lab_Title->y(), last.Surface().width(),
                        last.Surface().height());

    const struct Case {
        const char* what;
        QRect target;
    } cases[] = {
        {"a wide page: the height decides", QRect(20, 30, 3 * pageW, 2 * pageH)},
        {"a tall page: the width decides", QRect(0, 0, pageW / 2, 3 * pageH)},
    };
    for (const Case& c : cases) {
        // A single scale that fits both sides. In the wide case it is min(3, 2) = 2, and in the
        // tall case it is min(0.5, 3) = 0.5, up to integer division of pageW.
        const double k =
            std::min(double(c.target.width()) / pageW, double(c.target.height()) / pageH);
        // The image reaches 40 pixels past the target, so ink drawn outside the target would show
        // up.
        QImage image(c.target.right() + 40, c.target.bottom() + 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            w.DrawInRect(painter, c.target);
        }
        const QRect ink = InkOf(image);
        // The scaled page, anchored at the target's corner. One pixel of slack is allowed for
        // rounding.
        const QRect page(c.target.left(), c.target.top(), int(pageW * k), int(pageH * k));
        EXPECT_TRUE(page.adjusted(-1, -1, 1, 1).contains(ink)) << c.what;
        // The last panel's picture ends where its surface ends on the screen, scaled.
        const int right = int(surface.right() * k + c.target.left());
        const int bottom = int(surface.bottom() * k + c.target.top());
        // Up to about two screen pixels of difference, scaled by k, plus one.
        EXPECT_NEAR(ink.right(), right, 2 * k + 1) << c.what;
        EXPECT_NEAR(ink.bottom(), bottom, 2 * k + 1) << c.what;
        // Ink begins within 20 scaled pixels of the target's top, which shows the title is drawn
        // first.
        EXPECT_LT(ink.top(), c.target.top() + 20 * k) << c.what << ": the title on top";
    }
}

// The window offers exactly its own series set and three menus for the main window to merge. All
// three belong to group 31, and help topic 50 is linked to it.
TEST(MultiWindow, OffersItsSetMergesItsMenusAndHasItsHelpPage) {
    WindowFixture f(3);
    const std::vector<TSeriesSet> sets = f.window.DataSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Items, f.window.SeriesSet.Items);
    const QList<GroupedMenu> menus = f.window.MergedMenus();
    // The menus come in the order Actions, Mode, Options.
    ASSERT_EQ(menus.size(), 3);
    for (const GroupedMenu& m : menus)
        EXPECT_EQ(m.group, 31);
    EXPECT_EQ(menus[0].menu->title(), "&Actions");
    EXPECT_EQ(menus[1].menu->title(), "&Mode");
    EXPECT_EQ(menus[2].menu->title(), "&Options");
    EXPECT_EQ(HelpContextOf(&f.window), 50);

    // Texts are taken when a window is created, so only a window made after the switch shows
    // Russian. The language is set back to English afterwards, for the tests that follow.
    SetLanguage(Language::Russian);
    TFormContainerMulti russian;
    EXPECT_EQ(russian.miFindDouble->text(), QString::fromUtf8("Найти пару ..."));
    EXPECT_EQ(russian.ScrollBar->toolTip(), QString::fromUtf8("Листание графиков"));
    SetLanguage(Language::English);
}

} // namespace
} // namespace marv
