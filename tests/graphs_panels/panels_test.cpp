// The graph panels as widgets, run offscreen: scroll bar window, running point strip and its
// buttons, mouse readout, DrawInRect, popup menu and its export commands.
#include "graphs/panels/line_graph_panel.h"
#include "graphs/panels/phase_graph_panel.h"
#include "report/protocol.h"
#include "shell/core/file_dialogs.h"
#include "shell/core/texts.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <deque>

using namespace marv;

namespace {

// Answers save dialogs from a queue; an empty answer is a cancel.
class ScriptedFileDialogs : public IFileDialogs {
public:
    // Each dialog call takes the front answer; a nullopt entry, or an empty queue, stands for a
    // cancel.
    std::deque<std::optional<QString>> Answers;
    // Counts every call, including calls answered with a cancel.
    int Asked = 0;
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return Next(); }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return Next(); }

private:
    // Asked is raised before the emptiness check, so calls on an exhausted queue are still counted
    // and return nullopt.
    std::optional<QString> Next() {
        ++Asked;
        if (Answers.empty()) return std::nullopt;
        auto a = Answers.front();
        Answers.pop_front();
        return a;
    }
};

// Creates the SHOTS_DIR folder on each call, which is harmless when it already exists, so the
// screenshot saves below find their folder.
QString ShotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(SHOTS_DIR));
    return QStringLiteral(SHOTS_DIR) + "/" + name;
}

} // namespace

// The series are built once in initTestCase. The options are rebuilt per slot because panels write
// the view bounds back into them, as the scroll checks show. SetGraph receives the addresses of
// these members, so they outlive each panel, which is a local inside its slot.
class PanelsTest : public QObject {
    Q_OBJECT

    std::vector<double> series_, xs_, ys_;
    TGraphOptions lineOptions_, phaseOptions_;
    TSeriesView lineView_, phaseView_;
    ScriptedFileDialogs dialogs_;
    // Used only by the submenu part of menuHintsReachTheStatusLine.
    TProtocol report_;

    // The view spans 1..series size (1000), and the Y range ±1.2 frames the sine's amplitude of 1.
    // The visible count is narrowed to uint16, which holds the values used here, 100 and 1000.
    void FreshLineOptions(double visible) {
        lineOptions_ = TGraphOptions{};
        lineOptions_.LeftX = lineOptions_.ViewLeftX = 1;
        lineOptions_.RightX = lineOptions_.ViewRightX = double(series_.size());
        lineOptions_.LowY = -1.2;
        lineOptions_.TopY = 1.2;
        lineOptions_.VisibPnt = static_cast<std::uint16_t>(visible);
        lineOptions_.Title = QStringLiteral("A sine of 1000 points");
    }
    // The ±1.1 square frames the unit circle the phase points lie on. Only the first function gets
    // a point style: colour 0x0000FF, which the pixel checks read as red, and a size of 4 so a
    // pixel at a point's centre falls inside its mark.
    void FreshPhaseOptions() {
        phaseOptions_ = TGraphOptions{};
        phaseOptions_.NumFunc = 2;
        phaseOptions_.ViewLeftX = phaseOptions_.LowY = -1.1;
        phaseOptions_.ViewRightX = phaseOptions_.TopY = 1.1;
        phaseOptions_.ExactX = phaseOptions_.ExactY = 2;
        phaseOptions_.AutoExactY = 0;
        phaseOptions_.Title = QStringLiteral("Phase");
        phaseOptions_.Func[0].ClrPoint = 0x0000FF; // red
        phaseOptions_.Func[0].SizePoint = 4;
    }
    // i is a 1-based point number. Grabbing the surface includes the running marks painted over
    // the picture, and the graphic's XToPixel/YToPixel map the point to the pixel under its
    // centre.
    QColor SurfacePixel(TGraphicControl2D& panel, int i) {
        const QImage image = panel.Surface().grab().toImage();
        const TAbstractGraphic& g = panel.Graphic();
        return image.pixelColor(g.XToPixel(xs_[i - 1]), g.YToPixel(ys_[i - 1]));
    }

private slots:
    // 1000 sine samples at i / 20 radians. The 50 circle points are 0.12 rad apart, reaching 49 *
    // 0.12 = 5.88 rad, just under a full turn, so no two points coincide.
    void initTestCase() {
        SetLanguage(Language::English);
        for (int i = 0; i < 1000; ++i)
            series_.push_back(std::sin(i / 20.0));
        for (int i = 0; i < 50; ++i) {
            xs_.push_back(std::cos(i * 0.12));
            ys_.push_back(std::sin(i * 0.12));
        }
        lineView_ = TSeriesView::Of(series_);
        phaseView_ = TSeriesView::Of(xs_, ys_);
    }

    // The panel is created hidden; setting its geometry, showing the owner and calling SetGraph
    // makes it visible. The bar then takes the 900 / 99 values PrepareScrollWindow gives for 100
    // of 1000 points, with single steps of 1.
    void lineScrollWindow() {
        QWidget owner;
        owner.resize(600, 400);
        TGraphicControl1D panel(&owner);
        QVERIFY(!panel.isVisible() && !panel.isVisibleTo(&owner));
        panel.setGeometry(0, 0, 600, 400);
        owner.show();
        FreshLineOptions(100);
        panel.SetGraph(&lineOptions_, &lineView_);
        QVERIFY(panel.isVisible());
        QScrollBar& bar = panel.ScrollBar();
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.maximum(), 900);
        QCOMPARE(bar.pageStep(), 99);
        QCOMPARE(bar.singleStep(), 1);
        QCOMPARE(lineOptions_.ViewRightX, 100.0);
        // The picture fills the surface, which sits above the scroll bar.
        QCOMPARE(panel.Picture().Height(), panel.Surface().height());
        // The surface is shorter than the panel by at least the bar's height, so the bar sits
        // below it.
        QVERIFY(panel.Surface().height() < 400 - bar.height() + 1);

        // Dragging the thumb redraws nothing until it is released.
        const TPicture before = panel.Picture();
        // While the thumb is held, position 500 leaves the view at 1. Releasing it applies the
        // position, 1 + 500 = 501 through 600, and the picture changes.
        bar.setSliderDown(true);
        bar.setSliderPosition(500);
        QCOMPARE(lineOptions_.ViewLeftX, 1.0);
        QVERIFY(panel.Picture() == before);
        bar.setSliderDown(false);
        QCOMPARE(lineOptions_.ViewLeftX, 501.0);
        QCOMPARE(lineOptions_.ViewRightX, 600.0);
        QVERIFY(!(panel.Picture() == before));
        // setValue applies at once without a drag: 900 shows 901..1000.
        bar.setValue(900);
        QCOMPARE(lineOptions_.ViewLeftX, 901.0);
        QCOMPARE(lineOptions_.ViewRightX, 1000.0);
        panel.grab().save(ShotPath("line_panel.png"));

        // The whole series fits: no scroll bar, the whole range shown.
        FreshLineOptions(1000);
        panel.SetGraph(&lineOptions_, &lineView_);
        QVERIFY(!bar.isVisible());
        QCOMPARE(lineOptions_.ViewRightX, 1000.0);
        QCOMPARE(panel.Picture().Height(), panel.Surface().height());
    }

    void mouseReadout() {
        QWidget owner;
        TGraphicControl1D panel(&owner);
        panel.setGeometry(0, 0, 500, 350);
        owner.show();
        FreshLineOptions(1000);
        panel.SetGraph(&lineOptions_, &lineView_);
        const TGRect& g = panel.Graphic().GraphRect;
        // Sends a synthetic move with both local and global positions straight to the surface and
        // returns the tooltip the panel sets as its readout.
        const auto moveTo = [&](QPoint p) {
            QMouseEvent move(QEvent::MouseMove, QPointF(p), panel.Surface().mapToGlobal(QPointF(p)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&panel.Surface(), &move);
            return panel.Surface().toolTip();
        };
        // With 1000 points, the right edge reads an X beginning with "100", the leading digits of
        // 1000.
        const QString inside = moveTo({g.Right(), g.Top + 10});
        // The right edge itself is included (its value lies just past the last index).
        QVERIFY2(inside.startsWith("X : 100"), qPrintable(inside));
        QVERIFY(inside.contains("  Y : "));
        QVERIFY(moveTo({g.Right() + 1, g.Top + 10}).isEmpty());
    }

    // With the run strip requested, the strip is 38 pixels high and its first button sits at (6,
    // 6). Neighbouring buttons overlap by one pixel, and LabX starts two button widths right of
    // button 5's left edge.
    void runningPointButtons() {
        QWidget owner;
        TGraphicControl2D panel(&owner);
        panel.setGeometry(0, 0, 520, 480);
        owner.show();
        FreshPhaseOptions();
        panel.SetGraph(&phaseOptions_, &phaseView_, true);
        QVERIFY(panel.HasRunStrip());
        QCOMPARE(panel.RunPanel()->height(), 38);
        QCOMPARE(panel.Button(0)->pos(), QPoint(6, 6));
        QCOMPARE(panel.Button(1)->x(), 6 + panel.Button(0)->width() - 1);
        QCOMPARE(panel.LabNum()->text(), QString("# : 1"));
        QCOMPARE(panel.LabX()->x(), 2 * panel.Button(5)->width() + panel.Button(5)->x());

        // Three forward clicks leave the point at 4. The labels show the fourth pair with ExactX =
        // 2 digits, and LabY sits right after LabX.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(panel.Button(TGraphicControl2D::BtnForw), Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 4);
        QCOMPARE(panel.LabNum()->text(), QString("# : 4"));
        QCOMPARE(panel.LabX()->text(), QString("X: %1  ").arg(xs_[3], 0, 'f', 2));
        QCOMPARE(panel.LabY()->x(), panel.LabX()->x() + panel.LabX()->width());
        // Passed points are painted grey 0x808080, the current point black, and the next point
        // keeps its own red.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(SurfacePixel(panel, i), QColor(0x80, 0x80, 0x80));
        QCOMPARE(SurfacePixel(panel, 4), QColor(Qt::black));
        QCOMPARE(SurfacePixel(panel, 5), QColor(Qt::red));
        panel.grab().save(ShotPath("phase_panel.png"));

        // Going to the beginning clears the trail: point 1 turns black and 2..4 return to red. A
        // back click at 1 stays at 1.
        QTest::mouseClick(panel.Button(TGraphicControl2D::BtnBegin), Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 1);
        QCOMPARE(panel.LabNum()->text(), QString("# : 1"));
        QCOMPARE(SurfacePixel(panel, 1), QColor(Qt::black));
        for (int i = 2; i <= 4; ++i)
            QCOMPARE(SurfacePixel(panel, i), QColor(Qt::red));
        QTest::mouseClick(panel.Button(TGraphicControl2D::BtnBack), Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 1);
        QTest::mouseClick(panel.Button(TGraphicControl2D::BtnEnd), Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 50);
        QCOMPARE(SurfacePixel(panel, 49), QColor(0x80, 0x80, 0x80));
        // The marks are not part of the picture.
        const QImage plain = panel.Picture().RenderImage();
        const TAbstractGraphic& g = panel.Graphic();
        QCOMPARE(plain.pixelColor(g.XToPixel(xs_[48]), g.YToPixel(ys_[48])), QColor(Qt::red));
    }

    // The first step happens on the press, giving index 2. Further steps come from a timer while
    // the button is held, and the QTRY macros poll until the condition holds or the timeout
    // passes.
    void runButtonsRunWhileHeld() {
        QWidget owner;
        TGraphicControl2D panel(&owner);
        panel.setGeometry(0, 0, 520, 480);
        owner.show();
        FreshPhaseOptions();
        panel.SetGraph(&phaseOptions_, &phaseView_, true);
        QToolButton* fast = panel.Button(TGraphicControl2D::BtnQForw);
        QTest::mousePress(fast, Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 2); // the first step comes with the press
        QTRY_VERIFY_WITH_TIMEOUT(panel.Running().Index() >= 5, 5000);
        // The labels follow while the button is held: the window keeps painting.
        QCOMPARE(panel.LabNum()->text().mid(4).toInt(), panel.Running().Index());
        QTest::mouseRelease(fast, Qt::LeftButton);
        const int stopped = panel.Running().Index();
        QVERIFY(stopped < 50);
        // After the release the index stays put through ten timer intervals.
        QTest::qWait(10 * TGraphicControl2D::RunIntervalMs);
        QCOMPARE(panel.Running().Index(), stopped);

        // Held down long enough it stops at the end by itself.
        QTest::mousePress(fast, Qt::LeftButton);
        // Held long enough, the run stops at index 50 by itself.
        QTRY_COMPARE_WITH_TIMEOUT(panel.Running().Index(), 50, 10000);
        QTest::mouseRelease(fast, Qt::LeftButton);
        QToolButton* fastBack = panel.Button(TGraphicControl2D::BtnQBack);
        QTest::mousePress(fastBack, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(panel.Running().Index() < 45, 5000);
        QTest::mouseRelease(fastBack, Qt::LeftButton);
        // After running backward, Forward() reads false.
        QVERIFY(!panel.Running().Forward());
    }

    // Running().First() reads 1 although the view's FirstIndex is 0. The end is 20, the length of
    // the shorter Y series, not the 50 X values.
    void runningPointStaysOnBothSeries() {
        QWidget owner;
        TGraphicControl2D panel(&owner);
        panel.setGeometry(0, 0, 400, 400);
        owner.show();
        FreshPhaseOptions();
        TSeriesView view = phaseView_;
        view.FirstIndex = 0;                    // not a 1-based index
        view.Curve2 = std::span(ys_).first(20); // a shorter Y series
        panel.SetGraph(&phaseOptions_, &view, true);
        QCOMPARE(panel.Running().First(), 1);
        QTest::mouseClick(panel.Button(TGraphicControl2D::BtnEnd), Qt::LeftButton);
        QCOMPARE(panel.Running().Index(), 20);
        QCOMPARE(panel.LabNum()->text(), QString("# : 20"));
        panel.Surface().grab(); // paints the trail without reading past either series
    }

    // Without the strip, the surface is the panel's height minus 2, one pixel of border at the top
    // and one at the bottom.
    void pairGridHasNoStrip() {
        QWidget owner;
        TGraphicControl2D panel(&owner);
        panel.setGeometry(0, 0, 300, 300);
        owner.show();
        FreshPhaseOptions();
        panel.SetGraph(&phaseOptions_, &phaseView_, false);
        QVERIFY(!panel.HasRunStrip());
        QCOMPARE(panel.Surface().height(), panel.height() - 2);
        // Plain paint: the first point keeps its own colour.
        QCOMPARE(SurfacePixel(panel, 1), QColor(Qt::red));
    }

    // SetGraph is called again after the resize is processed, so the picture is rebuilt for the
    // 400 x 300 surface that the checks expect.
    void drawInRectKeepsTheAspect() {
        QWidget owner;
        TGraphicControl1D panel(&owner);
        owner.show();
        FreshLineOptions(1000);
        panel.SetGraph(&lineOptions_, &lineView_);
        panel.setGeometry(0, 0, 402, 302); // a 400 x 300 surface inside the border
        QApplication::processEvents();
        panel.SetGraph(&lineOptions_, &lineView_);
        QCOMPARE(panel.Surface().size(), QSize(400, 300));
        QImage page(1000, 1000, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            panel.DrawInRect(painter, QRect(0, 0, 1000, 1000));
        }
        page.save(ShotPath("draw_in_rect.png"));
        // FitDrawRect turns 400 x 300 into 1000 x 740 for this page, so the lowest inked row must
        // fall in 730..739. Only every third column is scanned.
        int lowestInk = -1;
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; x += 3)
                if (page.pixel(x, y) != qRgb(255, 255, 255)) lowestInk = y;
        QVERIFY2(lowestInk >= 730 && lowestInk < 740, qPrintable(QString::number(lowestInk)));
    }

    // Action texts and status tips are set when the panel is built. After aboutToShow with
    // services set, Data, SaveData, Preview and Print are disabled while Save as PNG is enabled.
    void popupMenuAndExports() {
        QWidget owner;
        TGraphicControl1D panel(&owner);
        panel.setGeometry(0, 0, 480, 300);
        owner.show();
        FreshLineOptions(1000);
        lineOptions_.Func[0].LegFunc = QStringLiteral("Caption1");
        panel.SetGraph(&lineOptions_, &lineView_);
        QCOMPARE(panel.ActData->text(), QString("&Data"));
        QCOMPARE(panel.ActData->statusTip(), QString("View graph data"));
        QCOMPARE(panel.ActSaveWmf->text(), QString("As &MetaFile ..."));
        QCOMPARE(panel.ActCopyBmp->statusTip(), QString("Copy image to Clipboard as Bitmap"));
        QCOMPARE(panel.ActPrint->text(), QString("&Print"));

        ScriptedFileDialogs dialogs;
        TProtocol report;
        panel.SetServices({&dialogs, &report});
        emit panel.PopupMenu().aboutToShow();
        for (QAction* a : {panel.ActData, panel.ActSaveData, panel.ActPreview, panel.ActPrint})
            QVERIFY(!a->isEnabled());
        QVERIFY(panel.ActSavePng->isEnabled());

        QTemporaryDir dir;
        const QString png = dir.filePath("g.png");
        // The first answer serves the PNG save and the nullopt serves the following metafile save
        // as a cancel.
        dialogs.Answers = {png, std::nullopt};
        const int lines = report.Lines().size();
        panel.ActSavePng->trigger();
        // The saved image is 478 x 298, the 480 x 300 panel less one pixel of border on each side.
        // Two report lines are added, the last naming the legend 'Caption1' and the file path.
        QCOMPARE(QImage(png).size(), QSize(478, 298));
        QCOMPARE(report.Lines().size(), lines + 2);
        QVERIFY(report.Lines().last().contains("'Caption1'"));
        QVERIFY(report.Lines().last().contains(png));
        panel.ActSaveWmf->trigger(); // cancelled: no line
        QCOMPARE(report.Lines().size(), lines + 2);

        // A handler set later enables its item.
        int previews = 0;
        // The handler receives the panel as a TGrphControl. Setting it enables Preview on the next
        // aboutToShow.
        panel.SetPreviewHandler([&](TGrphControl& p) {
            QCOMPARE(&p, static_cast<TGrphControl*>(&panel));
            ++previews;
        });
        emit panel.PopupMenu().aboutToShow();
        QVERIFY(panel.ActPreview->isEnabled());
        panel.ActPreview->trigger();
        QCOMPARE(previews, 1);
    }

    // The four image items of either submenu read alike and each tells in the status line what
    // it does.
    void imageItemsReadAlikeInBothLanguages() {
        struct Case {
            Language language;
            QStringList captions;
            QStringList hints;
        };
        const Case cases[] = {
            {Language::English,
             {"As &MetaFile ...", "As &Bitmap ...", "As &SVG ...", "As &PNG ..."},
             {"Save image as Metafile", "Save image as Bitmap", "Save image as SVG",
              "Save image as PNG"}},
            {Language::Russian,
             {"как &MetaFile ...", "как &Bitmap ...", "как &SVG ...", "как &PNG ..."},
             {"Сохранение изображения в формате Metafile",
              "Сохранение изображения в формате Bitmap", "Сохранение изображения в формате SVG",
              "Сохранение изображения в формате PNG"}},
        };
        // Each panel is built after its language is set. Both Copy items reuse the Metafile and
        // Bitmap captions of the Save submenu.
        for (const Case& c : cases) {
            SetLanguage(c.language);
            QWidget owner;
            TGraphicControl1D panel(&owner);
            const QList<QAction*> items = {panel.ActSaveWmf, panel.ActSaveBmp, panel.ActSaveSvg,
                                           panel.ActSavePng};
            for (int i = 0; i < items.size(); ++i) {
                QCOMPARE(items[i]->text(), c.captions[i]);
                QCOMPARE(items[i]->statusTip(), c.hints[i]);
            }
            QCOMPARE(panel.ActCopyWmf->text(), c.captions[0]);
            QCOMPARE(panel.ActCopyBmp->text(), c.captions[1]);
        }
        // Restores English for the later slots, which compare English texts.
        SetLanguage(Language::English);
    }

    void menuHintsReachTheStatusLine() {
        QMainWindow main;
        // Calling statusBar() creates the main window's status bar, which receives the menu hints.
        main.statusBar();
        auto* central = new QWidget;
        main.setCentralWidget(central);
        auto* panel = new TGraphicControl1D(central);
        main.show();
        FreshLineOptions(1000);
        panel->SetGraph(&lineOptions_, &lineView_);
        panel->SetPrintHandler([](TGrphControl&) {}); // a disabled item cannot be highlighted
        QMenu& menu = panel->PopupMenu();
        // Hovering Print with a synthetic move shows its hint "Print graph" in the status bar, and
        // hiding the menu clears it.
        menu.popup(main.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint at = menu.actionGeometry(panel->ActPrint).center();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), menu.mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&menu, &move);
        QTRY_COMPARE(main.statusBar()->currentMessage(), QString("Print graph"));
        menu.hide();
        QTRY_VERIFY(main.statusBar()->currentMessage().isEmpty());

        // An item of a submenu hands its hint up the same way.
        panel->SetServices({&dialogs_, &report_});
        // The save submenu is the parent of ActSaveSvg. aboutToShow is sent on the top menu
        // because that is what enables the export items.
        auto* save = qobject_cast<QMenu*>(panel->ActSaveSvg->parent());
        QVERIFY(save != nullptr);
        emit menu.aboutToShow(); // enables the export items
        save->popup(main.mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(save));
        const QPoint svgAt = save->actionGeometry(panel->ActSaveSvg).center();
        QMouseEvent moveToSvg(QEvent::MouseMove, QPointF(svgAt), save->mapToGlobal(QPointF(svgAt)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(save, &moveToSvg);
        QTRY_COMPARE(main.statusBar()->currentMessage(), QString("Save image as SVG"));
        save->hide();
    }
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
