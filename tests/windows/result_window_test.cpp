// The common behaviour of the result windows: close turns into minimise, rebuilds wait while
// the window is minimised, resizes rebuild only once the result is attached, and the options
// commands rebuild after a load.
#include "shell/core/scripted_services.h"
#include "windows/model/options_file.h"
#include "windows/model/window_services.h"
#include "windows/result_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace marv {
namespace {

// A minimal concrete result window that counts the rebuilds that actually reach RebuildGraphs.
// AttachResult rebuilds once and only then turns on resize tracking, so resizes before the attach
// do nothing.
class CountingWindow : public TFormContainerAbstract {
public:
    CountingWindow() : TFormContainerAbstract(InitialWindowState::Normal, 30) {}
    void AttachResult() override {
        Rebuild();
        SetResizeTracking(true);
    }
    void DrawInRect(QPainter&, const QRect&) override {}
    int Rebuilds = 0;

protected:
    // This counts the rebuilds the base class really performs, not the calls to Rebuild. The
    // minimised test depends on that difference.
    void RebuildGraphs() override { ++Rebuilds; }
};

// Hosts the window in an MDI area, which owns the window through its sub-window once addSubWindow
// runs. processEvents lets the show and resize take effect before a test starts.
struct Mdi {
    QMdiArea area;
    CountingWindow* window = new CountingWindow;
    QMdiSubWindow* frame = nullptr;
    Mdi() {
        area.resize(800, 600);
        frame = area.addSubWindow(window);
        area.show();
        frame->resize(400, 300);
        frame->show();
        QApplication::processEvents();
    }
};

TEST(ResultWindow, CloseMinimisesAndTheWindowStays) {
    Mdi mdi;
    mdi.window->AttachResult();
    // QMdiSubWindow::close returns false when the close event is ignored; here the base window
    // turns the close into a minimise.
    EXPECT_FALSE(mdi.frame->close()) << "the close is refused";
    QApplication::processEvents();
    EXPECT_TRUE(mdi.frame->isMinimized());
    EXPECT_TRUE(mdi.window->IsMinimized());
    EXPECT_EQ(mdi.area.subWindowList().size(), 1);
}

TEST(ResultWindow, RebuildsWaitWhileMinimisedAndResizesCountOnlyOnceAttached) {
    Mdi mdi;
    mdi.frame->resize(420, 310);
    QApplication::processEvents();
    EXPECT_EQ(mdi.window->Rebuilds, 0) << "no resize handling before the result is attached";

    mdi.window->AttachResult();
    EXPECT_EQ(mdi.window->Rebuilds, 1);
    mdi.frame->resize(500, 350);
    QApplication::processEvents();
    EXPECT_EQ(mdi.window->Rebuilds, 2);

    mdi.frame->showMinimized();
    QApplication::processEvents();
    // This count is read after the minimise has been processed, so the check only concerns the
    // explicit Rebuild call below.
    const int before = mdi.window->Rebuilds;
    mdi.window->Rebuild();
    EXPECT_EQ(mdi.window->Rebuilds, before) << "nothing is drawn while minimised";
    mdi.frame->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(mdi.window->Rebuilds, before + 1) << "restored: the skipped rebuild happens";
}

TEST(ResultWindow, LoadingOptionsReplacesTheStoredPartsAndRebuilds) {
    QTemporaryDir dir;
    TContainerSettings saved = BuiltInSettings();
    // Only MultiInd.Rows differs from the built-in settings, so a successful load shows up through
    // that one field.
    saved.MultiInd.Rows = 6;
    const QString path = dir.filePath("x.opt");
    ASSERT_TRUE(WriteOptionsFile(path, saved));

    ScriptedMessages messages;
    ScriptedFileDialogs files;
    // Only the file dialog service is installed. The earlier services are kept so they can be put
    // back at the end, since the services are shared by every window.
    const TWindowServices previous = SetWindowServices({&files, nullptr, nullptr});
    CountingWindow window;
    window.Settings = BuiltInSettings();
    window.Settings.Graph1D.Title = QStringLiteral("kept");
    // Each LoadOptions call takes one answer in order: the first is a cancelled dialog (nullopt),
    // the second the written file.
    files.Answers = {std::nullopt, path};
    window.LoadOptions();
    EXPECT_EQ(window.Rebuilds, 0) << "cancelled";
    window.LoadOptions();
    EXPECT_EQ(window.Rebuilds, 1);
    EXPECT_EQ(window.Settings.MultiInd.Rows, 6);
    // The title set before the load survives, so a load does not overwrite every part of Settings.
    EXPECT_EQ(window.Settings.Graph1D.Title, "kept");
    SetWindowServices(previous);
}

} // namespace
} // namespace marv
