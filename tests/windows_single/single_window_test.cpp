// The single result window: its graph, menus, options commands, view reset, drawing into a
// rectangle, and close turned into minimise.
#include "graphs/panels/line_graph_panel.h"
#include "series_fixtures.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/dialogs/help_context.h"
#include "window_test_support.h"
#include "windows/container_single.h"
#include "windows/model/options_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace marv {
namespace {

using namespace test;

// A single window of two series (1,000 and 800 points), attached and shown at 600 x 400.
struct SingleFixture {
    // Declared before the window, so the language is already English when the window is built,
    // since members are constructed in declaration order.
    EnglishTexts english;
    TFormContainerSingle window{InitialWindowState::Normal};
    // The data and the settings are set before AttachResult, and the window is shown only after
    // that, so the first layout already has the graph to draw.
    explicit SingleFixture(TSeriesSet set = SetOf({Wave(1000, 2.0), Wave(800, 1.0)})) {
        window.SeriesSet = std::move(set);
        window.Settings = BuiltInSettings();
        // 100 visible points make the view 1..100 over 1,000 points, so the scroll bar is needed.
        window.Settings.Graph1D.VisibPnt = 100;
        window.AttachResult();
        ShowAt(window, 600, 400);
    }
    // Returns a reference into the window's own settings, so a test's changes reach the live
    // graph.
    TGraphOptions& Graph() { return window.Settings.Graph1D; }
};

// Each entry is the group, then " " for an enabled menu or " -" for a disabled one, then the
// title: "21 -&Actions" is a disabled menu in group 21.
QStringList Titles(const QList<GroupedMenu>& menus) {
    QStringList titles;
    for (const GroupedMenu& m : menus)
        titles << QString::number(m.group) + (m.menu->menuAction()->isEnabled() ? " " : " -") +
                      m.menu->title();
    return titles;
}

TEST(SingleWindow, MenusInBothLanguagesWithTheirGroups) {
    const struct {
        Language language;
        QStringList menus;
        QStringList options;
    } cases[] = {
        {Language::English,
         {"21 -&Actions", "21 -&Mode", "31 &Options"},
         {"&Graphics ...", "", "&Save ...", "&Load ..."}},
        {Language::Russian,
         {"21 -&Действия", "21 -&Режим", "31 &Опции"},
         {"&Графика ...", "", "&Сохранить ...", "&Загрузить ..."}},
    };
    for (const auto& c : cases) {
        // The language is set before the window is built; English is set again after the loop so
        // later tests start from it.
        SetLanguage(c.language);
        TFormContainerSingle window(InitialWindowState::Maximized);
        EXPECT_EQ(Titles(window.MergedMenus()), c.menus);
        QStringList items;
        // The last merged menu is Options, and its empty text is the separator between the
        // graphics item and the file items.
        for (QAction* a : window.MergedMenus().last().menu->actions())
            items << a->text();
        EXPECT_EQ(items, c.options);
        EXPECT_EQ(HelpContextOf(&window), 30);
        EXPECT_EQ(window.InitialState(), InitialWindowState::Maximized);
    }
    SetLanguage(Language::English);
}

// The X range runs to the longer series' 1,000 points, and the top of the Y range comes from the
// wave of amplitude 2.
TEST(SingleWindow, TheGraphFillsTheWindowAndFollowsItsSize) {
    SingleFixture f;
    TGraphicControl1D& panel = f.window.Panel();
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 600, 400));
    EXPECT_EQ(f.Graph().NumFunc, 2);
    EXPECT_EQ(f.Graph().RightX, 1000.0);
    EXPECT_EQ(f.Graph().TopY, 2.0);
    // The picture is built for the panel's surface, and after a resize it must be built again for
    // the new surface.
    EXPECT_EQ(panel.Picture().Width(), panel.Surface().width());
    ResizeTo(f.window, 700, 300);
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 700, 300));
    EXPECT_EQ(panel.Picture().Height(), panel.Surface().height()) << "built for the new size";
    // The window hands out exactly one set, holding the same items as its own.
    const std::vector<TSeriesSet> sets = f.window.DataSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Items, f.window.SeriesSet.Items);
}

// Scrolled to point 500, the window must show 1..100 again with the bar at its start once
// it is resized, and again once it gets new options.
TEST(SingleWindow, ResizeAndNewOptionsBringBarAndViewBackToTheStartTogether) {
    // The scripted dialogs stay installed while this object lives, and its destructor puts the
    // previous services back.
    ScriptedWindowServices services;
    SingleFixture f;
    QScrollBar& bar = f.window.Panel().ScrollBar();
    ASSERT_TRUE(bar.isVisible());
    // The bar's value counts from 0 and the view from 1, so with 100 visible points the value 500
    // shows 501..600.
    const auto scrollTo500 = [&] {
        bar.setValue(500);
        ASSERT_EQ(f.Graph().ViewLeftX, 501.0);
        ASSERT_EQ(f.Graph().ViewRightX, 600.0);
    };
    const auto expectStart = [&](const char* after) {
        EXPECT_EQ(bar.value(), 0) << after;
        EXPECT_EQ(f.Graph().ViewLeftX, 1.0) << after;
        EXPECT_EQ(f.Graph().ViewRightX, 100.0) << after;
    };
    scrollTo500();
    ResizeTo(f.window, 640, 420);
    expectStart("resize");

    scrollTo500();
    // Changing one option is enough to make the window take the copy and rebuild.
    services.Options.Edit = [](TGraphOptions& o) { o.ShowGridX = 0; };
    f.window.ActOptGrph->trigger();
    expectStart("new options");

    // Scrolling after a reset moves the view from the start again.
    bar.setValue(10);
    // A value of 10 gives 11..110, the same mapping as at 500, so the reset left the bar and the
    // view in step.
    EXPECT_EQ(f.Graph().ViewLeftX, 11.0);
    EXPECT_EQ(f.Graph().ViewRightX, 110.0);
}

TEST(SingleWindow, EditingTakesTheDialogsCopyOnlyAfterOk) {
    ScriptedWindowServices services;
    SingleFixture f;
    services.Options.Edit = [](TGraphOptions& o) {
        o.Title = QStringLiteral("edited");
        o.AutoGapY = 0;
        o.LowY = -10;
        o.TopY = 10;
    };
    // The scripted edit still changes the dialog's copy, so the settings staying equal shows that
    // Cancel throws that copy away.
    services.Options.Accept = false;
    const TContainerSettings before = f.window.Settings;
    const TPicture picture = f.window.Panel().Picture();
    f.window.ActOptGrph->trigger();
    EXPECT_EQ(services.Options.Calls, 1);
    EXPECT_EQ(f.window.Settings, before) << "Cancel leaves the record as it was";

    services.Options.Accept = true;
    f.window.ActOptGrph->trigger();
    EXPECT_EQ(f.Graph().Title, "edited");
    // With AutoGapY off, the rebuild keeps -10..10 instead of working the range out from the data
    // again.
    EXPECT_EQ(f.Graph().LowY, -10.0) << "a manual range stays through the rebuild";
    EXPECT_EQ(f.Graph().TopY, 10.0);
    EXPECT_FALSE(f.window.Panel().Picture() == picture) << "redrawn";

    // With no services installed, editing makes no change and does not fail.
    SetWindowServices({});
    f.window.EditGraphOptions(); // no dialog installed: nothing happens
    EXPECT_EQ(f.Graph().Title, "edited");
}

TEST(SingleWindow, SaveWritesTheLineGraphLookIntoTheBottomGraphPlaceToo) {
    ScriptedWindowServices services;
    QTemporaryDir dir;
    SingleFixture f;
    // Different backgrounds in the two graph blocks show which one ends up in the file.
    f.Graph().ClrIntFon = 0x00FFEE;
    f.Graph().VisibPnt = 321;
    f.window.Settings.GraphLow.ClrIntFon = 0x000011;
    const TContainerSettings before = f.window.Settings;
    const QString path = dir.filePath("single.opt");
    // The first request is answered with no path, as a cancelled dialog, and the second with the
    // path, so two triggers are needed.
    services.Files.Answers = {std::nullopt, path};

    f.window.ActSaveOpt->trigger(); // cancelled
    EXPECT_FALSE(QFile::exists(path));
    f.window.ActSaveOpt->trigger();
    ASSERT_EQ(services.Files.Requests.size(), 2);
    EXPECT_EQ(services.Files.Requests.last().initialPath, "VEVEVORO.OPT");
    EXPECT_EQ(services.Files.Requests.last().title, LoadText(txt::SaveOptionsTitle));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the settings with the bottom graph block replaced by the line graph's block.
    TContainerSettings expected = before;
    expected.GraphLow = expected.Graph1D;
    EXPECT_EQ(file.readAll(), OptionsRecord(expected));

    // Reading the file back must succeed and give the line graph's background and visible point
    // count in the bottom block.
    TContainerSettings read = BuiltInSettings();
    ASSERT_EQ(ReadOptionsFile(path, read), OptionsReadResult::Ok);
    EXPECT_EQ(read.GraphLow.ClrIntFon, 0x00FFEEu);
    EXPECT_EQ(read.GraphLow.VisibPnt, 321);
}

TEST(SingleWindow, LoadTakesTheLookAndKeepsTitlesCaptionsAndLegends) {
    ScriptedWindowServices services;
    QTemporaryDir dir;
    SingleFixture f;
    f.Graph().Title = QStringLiteral("Time series");
    f.Graph().TopLeg = QStringLiteral("source");
    f.Graph().Func[0].LegFunc = QStringLiteral("Series");

    // Besides the look, this file carries a title and a curve count that the window must not take.
    TContainerSettings other = BuiltInSettings();
    other.Graph1D.ShowGridX = 0;
    other.Graph1D.Func[0].ClrLine = 0x0000FF;
    other.Graph1D.Title = QStringLiteral("not taken");
    other.Graph1D.NumFunc = 1;
    const QString good = dir.filePath("good.opt");
    ASSERT_TRUE(WriteOptionsFile(good, other));
    // 100 bytes of 'x' make a file the reader rejects, so the window shows one message and leaves
    // its settings as they were.
    const QString bad = dir.filePath("bad.opt");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write(QByteArray(100, 'x'));
    badFile.close();

    // The bad file is answered first and the good one second, in the order of the two triggers.
    services.Files.Answers = {bad, good};
    const TContainerSettings before = f.window.Settings;
    f.window.ActLoadOpt->trigger();
    ASSERT_EQ(services.Messages.shown.size(), 1);
    EXPECT_EQ(services.Messages.shown[0].text, "Bad format of options file");
    EXPECT_EQ(f.window.Settings, before);

    f.window.ActLoadOpt->trigger();
    EXPECT_EQ(services.Files.Requests.last().initialPath, "VEVEVORO.OPT");
    EXPECT_EQ(f.Graph().ShowGridX, 0);
    EXPECT_EQ(f.Graph().Func[0].ClrLine, 0x0000FFu);
    // The title, the top legend, the curve legend and the curve count all stay as they were before
    // the load.
    EXPECT_EQ(f.Graph().Title, "Time series");
    EXPECT_EQ(f.Graph().TopLeg, "source");
    EXPECT_EQ(f.Graph().Func[0].LegFunc, "Series");
    EXPECT_EQ(f.Graph().NumFunc, 2);
}

TEST(SingleWindow, DrawInRectKeepsTheProportionsAtTheTopLeftOfThePage) {
    SingleFixture f;
    const QSize area = f.window.Panel().Surface().size();
    const struct {
        const char* name;
        QSize page;
        QRect drawn; // the part of the page the graph may cover
    } cases[] = {
        {"wide", {1200, 200}, {0, 0, 200 * area.width() / area.height(), 200}},
        {"tall", {300, 900}, {0, 0, 300, 300 * area.height() / area.width()}},
    };
    // Each page is checked inside the expected rectangle and in the strip beside or below it.
    for (const auto& c : cases) {
        QImage page(c.page, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            f.window.DrawInRect(painter, page.rect());
        }
        // With the drawn rectangle shrunk by one pixel at right and bottom and the rest starting
        // one past it, the two boundary columns or rows are checked by neither expectation.
        EXPECT_TRUE(HasInk(page, c.drawn.adjusted(0, 0, -1, -1))) << c.name;
        // A page wider than the drawn part leaves an empty strip at the right; otherwise the strip
        // lies below.
        const QRect rest = c.page.width() > c.drawn.width()
                               ? QRect(c.drawn.width() + 1, 0, c.page.width() - c.drawn.width() - 1,
                                       c.page.height())
                               : QRect(0, c.drawn.height() + 1, c.page.width(),
                                       c.page.height() - c.drawn.height() - 1);
        EXPECT_FALSE(HasInk(page, rest)) << c.name << ": the rest of the page stays empty";
    }
}

TEST(SingleWindow, CloseMinimisesAndRestoringShowsTheSameGraph) {
    QMdiArea area;
    area.resize(900, 700);
    // addSubWindow gives the window to the frame, and the area owns the frame, so the window is
    // not deleted here.
    auto* window = new TFormContainerSingle(InitialWindowState::Normal);
    window->SeriesSet = SetOf({Wave(300)});
    window->Settings = BuiltInSettings();
    window->AttachResult();
    QMdiSubWindow* frame = area.addSubWindow(window);
    area.show();
    frame->resize(500, 350);
    frame->show();
    QApplication::processEvents();
    const TPicture shown = window->Panel().Picture();
    const QImage before = window->grab().toImage();

    // close returning false means the close was refused; the frame is minimised instead and stays
    // in the area's list.
    EXPECT_FALSE(frame->close());
    QApplication::processEvents();
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_EQ(area.subWindowList().size(), 1) << "still in the window list";
    frame->showNormal();
    QApplication::processEvents();
    // After restoring, the picture and the grabbed image both match the ones taken before the
    // close.
    EXPECT_TRUE(window->Panel().Picture() == shown);
    EXPECT_EQ(window->grab().toImage(), before);
}

} // namespace
} // namespace marv
