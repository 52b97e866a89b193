// The result windows inside the main window: the "Time series" window after Open, their menus
// merged into the menu bar while they are active, and Save image through their drawing.
#include "graphs/panels/line_graph_panel.h"
#include "series_fixtures.h"
#include "shell/core/scripted_services.h"
#include "shell/core/texts.h"
#include "shell/main_window.h"
#include "stages/preset_stage_dialogs.h"
#include "window_test_support.h"
#include "windows/container_single.h"
#include "windows/container_top_low.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

namespace marv {
namespace {

using namespace test;

// Accepts every source format and leaves it as it is, so Open reads the file without asking.
class AcceptFormat : public ISourceFormatDialog {
public:
    bool Ask(const QString&, SourceFormat&) override { return true; }
};

// C++ builds members in the order they are declared. The scripted services and the session
// therefore exist before the window's constructor receives pointers to them through Deps().
struct MainFixture {
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    AcceptFormat format;
    FixedVariableChooser chooser{QStringLiteral("1")};
    TPresetStageDialogs stageDialogs;
    TSession session;
    TFormMain window{session, Deps()};
    QTemporaryDir dir;

    MainFixture() {
        window.resize(1000, 700);
        // The window is shown and events are processed, so it has its real size before any result
        // window is laid out.
        window.show();
        QApplication::processEvents();
    }
    MainWindowDeps Deps() {
        MainWindowDeps deps;
        deps.files = &files;
        deps.sourceFormat = &format;
        deps.chooser = &chooser;
        deps.stageDialogs = &stageDialogs;
        return deps;
    }
    // Each call overwrites the same series.dat. Its path is queued as the next answer of the file
    // dialog, so window.Open() reads the file without a real dialog. Processing events lets the
    // new result windows appear.
    void Open(const QByteArray& data) {
        const QString path = dir.filePath("series.dat");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        files.Answers.push_back(path);
        window.Open();
        QApplication::processEvents();
    }
    // This is null while no result window is open.
    QMdiSubWindow* Active() { return window.mdiArea()->activeSubWindow(); }
    // The menu bar as "title" or "-title" for a disabled menu.
    QStringList Bar() {
        QStringList titles;
        for (QAction* a : window.findChild<QMenuBar*>(QStringLiteral("MainMenu"))->actions())
            titles << (a->isEnabled() ? "" : "-") + a->text();
        return titles;
    }
    // The result window of a caption.
    QWidget* Window(const QString& caption) {
        // Returns the first sub-window whose title matches, as its inner widget rather than the
        // MDI frame; returns null when none matches.
        for (QMdiSubWindow* sub : window.mdiArea()->subWindowList())
            if (sub->windowTitle() == caption) return sub->widget();
        return nullptr;
    }
    void Activate(QWidget* child) {
        // The widget's parent is its MDI frame, and that frame is what setActiveSubWindow takes.
        window.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
        QApplication::processEvents();
    }
};

TEST(ResultWindowsInTheMainWindow, OpenShowsTheTimeSeriesInASingleWindowMaximised) {
    SetLanguage(Language::English);
    MainFixture f;
    // The six values give RightX 6, LowY 1 (the smallest value) and TopY 6 (the largest).
    f.Open("%Test\n1 3 2 5 4 6\n");
    ASSERT_NE(f.Active(), nullptr);
    auto* window = qobject_cast<TFormContainerSingle*>(f.Active()->widget());
    ASSERT_NE(window, nullptr);
    QPointer<TFormContainerSingle> first = window;
    EXPECT_TRUE(f.Active()->isMaximized());
    EXPECT_EQ(f.Active()->windowTitle(), "Time series");
    const TGraphOptions& g = window->Settings.Graph1D;
    EXPECT_EQ(g.Title, "Time series");
    EXPECT_EQ(g.Func[0].LegFunc, "Time series");
    EXPECT_EQ(g.TopLeg, f.session.Report.SourceCaption + "   " + f.session.Report.TransformCaption);
    EXPECT_EQ(g.NumFunc, 1);
    EXPECT_EQ(g.RightX, 6.0);
    EXPECT_EQ(g.LowY, 1.0);
    EXPECT_EQ(g.TopY, 6.0);
    EXPECT_EQ(window->Panel().Picture().Width(), window->Panel().Surface().width())
        << "drawn for the size it is shown at";
    ASSERT_EQ(window->DataSets().size(), 1u);
    EXPECT_EQ(window->DataSets()[0].Series(1).Count(), 6);

    f.Open("1 2 3 4 5 7 6 8\n");
    // QPointer becomes null once its widget is deleted, so this shows that the second Open closed
    // the first window.
    EXPECT_TRUE(first.isNull()) << "the old result window is gone";
    ASSERT_EQ(f.window.mdiArea()->subWindowList().size(), 1);
    auto* second = qobject_cast<TFormContainerSingle*>(f.Active()->widget());
    ASSERT_NE(second, nullptr);
    // The second file has eight values, so RightX follows them to 8.
    EXPECT_EQ(second->Settings.Graph1D.RightX, 8.0);
}

TEST(ResultWindowsInTheMainWindow, TheActiveWindowsMenusJoinTheMenuBarByGroup) {
    SetLanguage(Language::English);
    MainFixture f;
    const QStringList alone{"&File", "&View", "&Calc", "&Windows", "&Help"};
    EXPECT_EQ(f.Bar(), alone);

    QByteArray data;
    for (double v : Wave(100))
        data += QByteArray::number(v) + '\n';
    f.Open(data);
    f.stageDialogs.Decomposition = TDecompParams{0, 10, 10, 1, true, 6};
    f.window.Decomposition();
    auto* single = qobject_cast<TFormContainerSingle*>(f.Window("Time series"));
    auto* topLow = qobject_cast<TFormContainerTopLow*>(f.Window("Second moments"));
    // Both the "Time series" and "Second moments" windows must exist before their menus can be
    // compared.
    ASSERT_TRUE(single && topLow);

    f.Activate(single);
    // With the single window active, its Actions and Mode menus join the bar disabled, between
    // Calc and Windows.
    EXPECT_EQ(f.Bar(), (QStringList{"&File", "&View", "&Calc", "-&Actions", "-&Mode", "&Options",
                                    "&Windows", "&Help"}));
    f.Activate(topLow);
    EXPECT_EQ(f.Bar(), (QStringList{"&File", "&View", "&Calc", "&Actions", "-&Mode", "&Options",
                                    "&Windows", "&Help"}));
    f.Activate(single);
    // Activating the single window again disables Actions once more, so the menus follow whichever
    // window is active.
    EXPECT_EQ(f.Bar()[3], "-&Actions");

    // Save image draws the active window through its own drawing into the bitmap.
    const QString bmp = f.dir.filePath("window.bmp");
    // This queued answer becomes the target file of the Save image dialog.
    f.files.Answers.push_back(bmp);
    f.window.SaveImage();
    QImage saved(bmp);
    ASSERT_FALSE(saved.isNull());
    // The bitmap has the window's own size.
    EXPECT_EQ(saved.size(), single->size());
    EXPECT_TRUE(HasInk(saved, saved.rect()));
    // The session's report records the path of the saved image.
    EXPECT_TRUE(f.session.Report.Lines().join('\n').contains(bmp));
}

} // namespace
} // namespace marv
