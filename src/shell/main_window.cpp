/*
 * The main frame: a multiple-document area of result windows, menus and a toolbar built from the
 * tables below, the analysis chain that runs the stages, and the grouping window's host. Actions
 * are created once and found by object name; menus and toolbar buttons reuse them, so a button
 * shares its action's command and enabling. A chain change re-runs ApplyFlags and, like a new
 * front window, UpdateActiveWindowCommands, which rebuilds the menu bar with the active window's
 * own menus. Commands beyond the frame go through the optional callbacks in deps_, and closing
 * first offers to save a modified report.
 */
#include "main_window.h"

#include "input/data_reader.h"
#include "input/source_format.h"
#include "shell/core/font_convert.h"
#include "shell/core/settings.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "shell/dialogs/interface_font.h"
#include "shell/dialogs/program_icons.h"
#include "shell/grouping_host.h"
#include "shell/mdi_result_windows.h"
#include "stages/analysis_chain.h"
#include "stages/command_line_chain.h"
#include "stages/engine/mathem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace marv {
namespace {

// Help context number for the contents page, passed to deps_.showHelp.
constexpr int kHelpContents = 10;
// Side of each square toolbar button in pixels; its icon is 8 pixels smaller, 24 × 24.
constexpr int kToolButtonSize = 32;

// name is the QAction's object name, the key action() looks it up by; text and hint are text
// numbers for LoadText.
struct ActionEntry {
    const char* name;
    int text;
    int hint;
    const char* icon; // resource name of the glyph, or nullptr
};

// Menu items in menu order; hints are the long texts shown in the status line.
constexpr ActionEntry kActions[] = {
    {"miOpen", txt::MenuOpen, txt::HintOpen, "open"},
    {"miSaveData", txt::MenuSaveData, txt::HintSaveData, "savedata"},
    {"miSaveImage", txt::MenuSaveImage, txt::HintSaveImage, nullptr},
    {"miPreview", txt::MenuPreview, txt::HintPreview, "preview"},
    {"miSetupPrn", txt::MenuPrinterSetup, txt::HintPrinterSetup, nullptr},
    {"miPrint", txt::MenuPrint, txt::HintPrint, "print"},
    {"miPrintAll", txt::MenuPrintAll, txt::HintPrintAll, nullptr},
    {"miExit", txt::MenuExit, txt::HintExit, "exit"},
    {"miProtocol", txt::MenuReport, txt::ReportTitle, "report"},
    {"miInfo", txt::MenuInfo, txt::StateInfoTitle, "info"},
    {"miData", txt::MenuData, txt::HintData, "data"},
    {"miRebuild", txt::MenuTransformation, txt::HintTransformation, "transform"},
    {"miConstr", txt::MenuDecomposition, txt::HintDecomposition, "decompose"},
    {"miReconstr", txt::MenuReconstruction, txt::HintReconstruction, "reconstruct"},
    {"miForecast", txt::MenuForecast, txt::HintForecast, "forecast"},
    {"miGrouping", txt::GroupingMenu, txt::GroupingHint, "grouping"},
    {"miCascade", txt::MenuCascade, txt::HintCascade, nullptr},
    {"miArrangeIcons", txt::MenuArrangeIcons, txt::HintArrangeIcons, nullptr},
    {"miMinimazeAll", txt::MenuMinimizeAll, txt::HintMinimizeAll, nullptr},
    {"miNormalizeAll", txt::MenuRestoreAll, txt::HintRestoreAll, nullptr},
    {"miHelpContents", txt::MenuHelpContents, txt::HintHelpContents, nullptr},
    {"miAboutPrg", txt::MenuAbout, txt::HintAbout, nullptr},
};

// An entry without action gets no command here; CreateToolbar wires the prior and next buttons to
// their own slots.
struct ButtonEntry {
    const char* name;
    const char* action; // the menu item whose command and enabling the button shares
    int hint;           // "short|long"
    const char* icon;
};

// Indexed by button id: CreateToolbar and ApplyTexts pair entry id with buttons_[id], and
// CreateToolbar also with lefts[id].
constexpr ButtonEntry kButtons[ToolButtonCount] = {
    {"sbOpen", "miOpen", txt::ButtonOpen, "open"},
    {"sbSaveData", "miSaveData", txt::ButtonSaveData, "savedata"},
    {"sbPreView", "miPreview", txt::ButtonPreview, "preview"},
    {"sbPrint", "miPrint", txt::ButtonPrint, "print"},
    {"sbExit", "miExit", txt::ButtonExit, "exit"},
    {"sbProtocol", "miProtocol", txt::ButtonReport, "report"},
    {"sbInfo", "miInfo", txt::ButtonInfo, "info"},
    {"sbData", "miData", txt::ButtonData, "data"},
    {"sbRebuild", "miRebuild", txt::ButtonTransformation, "transform"},
    {"sbConstr", "miConstr", txt::ButtonDecomposition, "decompose"},
    {"sbReconstr", "miReconstr", txt::ButtonReconstruction, "reconstruct"},
    {"sbForecast", "miForecast", txt::ButtonForecast, "forecast"},
    {"sbGrouping", "miGrouping", txt::GroupingButtonHint, "grouping"},
    {"sbStPrior", nullptr, txt::ButtonPrevious, "prior"},
    {"sbStNext", nullptr, txt::ButtonNext, "next"},
};

// A hint "short|long": the short part is the tooltip, the long one goes to the status line.
void ApplyHint(QWidget* widget, const QString& hint) {
    // Example: "Open|Open a data file" gives the tooltip "Open" and the status text "Open a data
    // file". Without a bar both are the whole hint, and "Open|" falls back to the short part.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString shortPart = bar < 0 ? hint : hint.left(bar);
    const QString longPart = bar < 0 ? hint : hint.mid(bar + 1).trimmed();
    widget->setToolTip(shortPart);
    widget->setStatusTip(longPart.isEmpty() ? shortPart : longPart);
}

// A null name, as in the table entries without a glyph, gives an empty icon without asking the
// resources.
QIcon Glyph(const char* name) {
    return name ? ToolbarIcon(QLatin1String(name)) : QIcon();
}

} // namespace

// Construction order matters: the chain takes references to the engine, the result windows and the
// stage dialogs, the grouping host needs the engine, and Changed uses grouping_, so each is built
// after what it uses.
TFormMain::TFormMain(TSession& session, MainWindowDeps deps, QWidget* parent)
    : QMainWindow(parent), session_(session), deps_(std::move(deps)) {
    setObjectName(QStringLiteral("FormMain"));
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // Any change of front window refreshes the window commands, the step buttons and the merged
    // menu bar.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] {
        statusBar()->clearMessage(); // the hint of a window no longer in front
        UpdateActiveWindowCommands();
    });
    engine_ = std::make_unique<TMathem>();
    resultWindows_ = std::make_unique<TMdiResultWindows>(*mdi_);
    chain_ = std::make_unique<TAnalysisChain>(session_.CurrentSeries, session_.SourceSeries,
                                              session_.Report, *engine_, *resultWindows_,
                                              *deps_.stageDialogs);
    TGroupingHost::Hooks groupingHooks;
    // The components chosen in the grouping window go straight to the chain's reconstruction.
    groupingHooks.reconstruct = [this](const std::vector<int>& components) {
        chain_->RunReconstructionOf(components);
    };
    if (deps_.preview) groupingHooks.preview = deps_.preview;
    // The print callback takes a list, so the single map widget is wrapped in one.
    if (deps_.print) groupingHooks.print = [this](QWidget* w) { deps_.print({w}); };
    grouping_ = std::make_unique<TGroupingHost>(*mdi_, *engine_, session_.Report, groupingHooks);
    // Set only after grouping_ exists, since it calls CloseIfStale; a new decomposition thus
    // closes the grouping window made for the old one.
    chain_->Changed = [this] {
        grouping_->CloseIfStale();
        ApplyFlags();
        UpdateActiveWindowCommands();
    };

    // Actions come first: menus and the toolbar find them by name through action().
    CreateActions();
    CreateMenus();
    CreateToolbar();
    statusBar()->setSizeGripEnabled(true);

    // F2 anywhere in the main window opens the help contents.
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, &TFormMain::HelpContents);

    // ApplyFlags and UpdateActiveWindowCommands touch the actions and buttons_, so they run after
    // both exist; ApplyTexts also sets every button's hint.
    ApplyInterfaceFont();
    ApplyFlags();
    UpdateActiveWindowCommands();
    ApplyTexts();
    // A small screen gets a window that fits on it, frame included.
    resize(QSize(1000, 700).boundedTo(screen()->availableGeometry().size() * 0.9));
}

TFormMain::~TFormMain() {
    // The children die after this object's own part: they must not call back into it.
    disconnect(mdi_, nullptr, this, nullptr);
    // Cleared so a chain change during teardown calls nothing on a half-destroyed frame.
    chain_->Changed = nullptr;
    // Destroyed explicitly, in this order, rather than by member destruction order; the grouping
    // host's destructor closes its window first.
    grouping_.reset();
    chain_.reset(); // its result list discards the windows while the frame is whole
}

// Only direct children are searched, and CreateActions parents every action to the frame. A name
// not created there gives null.
QAction* TFormMain::action(const char* name) const {
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TFormMain::CreateActions() {
    // Two passes: all actions are created before any is bound, since bind looks them up by name.
    for (const ActionEntry& entry : kActions) {
        auto* act = new QAction(this);
        act->setObjectName(QLatin1String(entry.name));
        if (entry.icon) act->setIcon(Glyph(entry.icon));
    }
    // The frame is the connection's context, so connections end with it; slot may be a member
    // function or a lambda.
    auto bind = [this](const char* name, auto slot) {
        connect(action(name), &QAction::triggered, this, slot);
    };
    bind("miOpen", &TFormMain::Open);
    bind("miSaveData", [this] {
        // Without the callback the user gets the not-available message; without an active
        // sub-window nothing happens.
        if (!deps_.saveData) return NotAvailableYet();
        if (QMdiSubWindow* sub = mdi_->activeSubWindow()) deps_.saveData(sub->widget());
    });
    bind("miSaveImage", &TFormMain::SaveImage);
    bind("miPreview", [this] {
        if (!deps_.preview) return NotAvailableYet();
        if (QMdiSubWindow* sub = mdi_->activeSubWindow()) deps_.preview(sub->widget());
    });
    bind("miSetupPrn", [this] {
        // With no callback nothing happens: unlike the others, printer setup is skipped silently.
        if (deps_.printerSetup) deps_.printerSetup();
    });
    bind("miPrint", [this] {
        if (!deps_.print) return NotAvailableYet();
        if (QMdiSubWindow* sub = mdi_->activeSubWindow()) deps_.print({sub->widget()});
    });
    bind("miPrintAll", [this] {
        if (!deps_.print) return NotAvailableYet();
        // Every sub-window that is not minimised, in creation order; when all are minimised
        // nothing is printed.
        QList<QWidget*> shown;
        for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
            if (!sub->isMinimized()) shown.append(sub->widget());
        if (!shown.isEmpty()) deps_.print(shown);
    });
    // close() runs closeEvent, so leaving also passes through the question about saving the
    // report.
    bind("miExit", &QWidget::close);
    bind("miProtocol", &TFormMain::ShowReport);
    bind("miInfo", &TFormMain::ShowInfo);
    bind("miData", [this] {
        if (!deps_.showData) return NotAvailableYet();
        if (QMdiSubWindow* sub = mdi_->activeSubWindow()) deps_.showData(sub->widget());
    });
    bind("miRebuild", &TFormMain::Transformation);
    bind("miConstr", &TFormMain::Decomposition);
    bind("miReconstr", &TFormMain::Reconstruction);
    bind("miForecast", &TFormMain::Forecast);
    bind("miGrouping", &TFormMain::Grouping);
    bind("miCascade", &TFormMain::Cascade);
    bind("miArrangeIcons", &TFormMain::ArrangeIcons);
    bind("miMinimazeAll", &TFormMain::MinimizeAll);
    bind("miNormalizeAll", &TFormMain::RestoreAll);
    bind("miHelpContents", &TFormMain::HelpContents);
    bind("miAboutPrg", [this] {
        if (deps_.showAbout) deps_.showAbout();
    });
}

void TFormMain::CreateMenus() {
    // A nullptr item becomes a separator. The group number is stored with the menu in mainMenus_
    // for MergeMenus.
    auto menu = [this](const char* name, int group, std::initializer_list<const char*> items) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(name));
        for (const char* item : items) {
            if (item == nullptr)
                m->addSeparator();
            else
                m->addAction(action(item));
        }
        mainMenus_.append({group, m});
        return m;
    };
    menu("miFile", 10,
         {"miOpen", "miSaveData", "miSaveImage", nullptr, "miPreview", "miSetupPrn", "miPrint",
          "miPrintAll", nullptr, "miExit"});
    menu("miView", 10, {"miProtocol", "miInfo", nullptr, "miData"});
    menu("miMathematics", 20,
         {"miRebuild", "miConstr", "miReconstr", "miForecast", nullptr, "miGrouping"});
    // Kept so FillWindowList can append the window list to this menu.
    windowsMenu_ =
        menu("miWindows", 40, {"miCascade", "miArrangeIcons", "miMinimazeAll", "miNormalizeAll"});
    // The list is rebuilt each time the menu opens, so it shows the current sub-windows.
    connect(windowsMenu_, &QMenu::aboutToShow, this, &TFormMain::FillWindowList);
    menu("miHelp", 50, {"miHelpContents", nullptr, "miAboutPrg"});
    // This call finds no bar yet, because CreateToolbar makes it later, and returns; CreateToolbar
    // calls it again.
    RebuildMenuBar();
}

void TFormMain::CreateToolbar() {
    toolPanel_ = new QWidget(this);
    toolPanel_->setObjectName(QStringLiteral("ToolPanel"));
    const int w = kToolButtonSize;
    // lefts[id] is used below as the x position of button id.
    const auto lefts = ToolButtonLefts(2, w);
    for (int id = 0; id < ToolButtonCount; ++id) {
        const ButtonEntry& entry = kButtons[id];
        auto* button = new QToolButton(toolPanel_);
        button->setObjectName(QLatin1String(entry.name));
        button->setAutoRaise(true);
        button->setIcon(Glyph(entry.icon));
        button->setIconSize(QSize(w - 8, w - 8));
        button->setGeometry(lefts[id], 2, w, w);
        // A button with an action triggers it and follows its enabled state. The first state is
        // copied by hand because enabledChanged fires only on changes.
        if (entry.action) {
            QAction* act = action(entry.action);
            connect(button, &QToolButton::clicked, act, &QAction::trigger);
            connect(act, &QAction::enabledChanged, button, &QWidget::setEnabled);
            button->setEnabled(act->isEnabled());
        }
        buttons_[id] = button;
    }
    // Prior and next have no action; their enabling comes from UpdateActiveWindowCommands.
    connect(buttons_[TbPrior], &QToolButton::clicked, this, &TFormMain::PreviousResult);
    connect(buttons_[TbNext], &QToolButton::clicked, this, &TFormMain::NextResult);
    // Stepping through the results from the keyboard, as back and forward elsewhere; a disabled
    // button ignores the click.
    for (auto [id, key] : {std::pair{TbPrior, Qt::Key_Left}, std::pair{TbNext, Qt::Key_Right}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        connect(shortcut, &QShortcut::activated, buttons_[id], &QToolButton::click);
    }
    toolPanel_->setFixedHeight(w + 4);
    // Wide enough to reach the right edge of the TbNext button, plus 2 pixels.
    toolPanel_->setMinimumWidth(lefts[TbNext] + w + 2);
    // The menu bar and the tool panel are stacked without gaps in one widget, set as the menu
    // widget so the toolbar sits right under the menus.
    auto* top = new QWidget(this);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(top);
    bar->setObjectName(QStringLiteral("MainMenu"));
    layout->addWidget(bar);
    layout->addWidget(toolPanel_);
    setMenuWidget(top);
    // The bar now exists, so this fills it with the main menus.
    RebuildMenuBar();
}

void TFormMain::RebuildMenuBar() {
    // The bar is found by object name on each call; before CreateToolbar it does not exist yet.
    auto* bar = findChild<QMenuBar*>(QStringLiteral("MainMenu"));
    if (!bar) return;
    QList<GroupedMenu> child;
    // An active child that implements IMergedMenus adds its menus; the bar is emptied and refilled
    // from MergeMenus on every call.
    if (QMdiSubWindow* sub = mdi_->activeSubWindow())
        if (auto* merged = dynamic_cast<IMergedMenus*>(sub->widget()))
            child = merged->MergedMenus();
    bar->clear();
    for (const GroupedMenu& m : MergeMenus(mainMenus_, child))
        bar->addMenu(m.menu);
}

void TFormMain::ApplyTexts() {
    // Example: after loading "series.dat" the title is the program name, " - ", then "series.dat";
    // with no file it is only the program name.
    setWindowTitle(fileName_.isEmpty()
                       ? LoadText(txt::ProgramName)
                       : LoadText(txt::ProgramName) + QStringLiteral(" - ") + fileName_);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(LoadText(txt::ProgramName));
    for (const ActionEntry& entry : kActions) {
        QAction* act = action(entry.name);
        QString text = LoadText(entry.text);
        // Prefixing '&' makes the first letter of these two items their keyboard mnemonic.
        if (entry.text == txt::MenuDecomposition || entry.text == txt::MenuReconstruction)
            text.prepend(QLatin1Char('&'));
        act->setText(text);
        act->setStatusTip(LoadText(entry.hint).trimmed());
    }
    const std::pair<const char*, int> menus[] = {{"miFile", txt::MenuFile},
                                                 {"miView", txt::MenuView},
                                                 {"miMathematics", txt::MenuCalc},
                                                 {"miWindows", txt::MenuWindows},
                                                 {"miHelp", txt::MenuHelp}};
    // Titles are matched to the menus by the object names the menu lambda set.
    for (const auto& [name, text] : menus)
        for (const GroupedMenu& m : mainMenus_)
            if (m.menu->objectName() == QLatin1String(name)) m.menu->setTitle(LoadText(text));
    for (int id = 0; id < ToolButtonCount; ++id)
        ApplyHint(buttons_[id], LoadText(kButtons[id].hint));
}

void TFormMain::ApplyInterfaceFont() {
    // Unlike the free ApplyInterfaceFont, which also sets the text colour, only the font is set on
    // the whole frame.
    setFont(FontFromRec(InterfaceFont()));
    // The menus and the toolbar keep the desktop's colours; the status line's hints are the
    // window's own text and take the interface colour, as the dialogs' texts do.
    ApplyInterfaceTextColor(*statusBar(), InterfaceFont());
}

// The four Can* queries read the chain's state directly.
bool TFormMain::CanTransform() const {
    return chain_->State().CanTransform;
}
bool TFormMain::CanDecompose() const {
    return chain_->State().CanDecompose;
}
bool TFormMain::CanReconstruct() const {
    return chain_->State().CanReconstruct;
}
bool TFormMain::CanForecast() const {
    return chain_->State().CanForecast;
}

// Stage commands follow the chain's state. Grouping reuses CanReconstruct, so it becomes available
// together with reconstruction.
void TFormMain::ApplyFlags() {
    const TChainState& state = chain_->State();
    action("miRebuild")->setEnabled(state.CanTransform);
    action("miConstr")->setEnabled(state.CanDecompose);
    action("miReconstr")->setEnabled(state.CanReconstruct);
    action("miForecast")->setEnabled(state.CanForecast);
    action("miGrouping")->setEnabled(state.CanReconstruct); // after a decomposition
}

void TFormMain::UpdateActiveWindowCommands() {
    // Window commands are enabled when any sub-window exists, minimised ones included; printer
    // setup is among them.
    const bool enabled = !mdi_->subWindowList().isEmpty();
    for (const char* name :
         {"miSaveData", "miSaveImage", "miPreview", "miSetupPrn", "miPrint", "miPrintAll", "miInfo",
          "miData", "miCascade", "miArrangeIcons", "miMinimazeAll", "miNormalizeAll"})
        action(name)->setEnabled(enabled);
    // The grouping window stands beside the chain: no step leads from it.
    const bool inChain = !grouping_->IsWindow(mdi_->activeSubWindow());
    // With the grouping window in front, both step buttons are disabled whatever the chain allows.
    buttons_[TbPrior]->setEnabled(inChain && chain_->CanStepPrior());
    buttons_[TbNext]->setEnabled(inChain && chain_->CanStepNext());
    // The active window may have changed, so its merged menus are refreshed too.
    RebuildMenuBar();
}

int TFormMain::ActiveResultIndex() const {
    return chain_->PositionOfActive();
}

// Returns the content widgets, not their sub-window frames, in creation order.
QList<QWidget*> TFormMain::ChildWidgets() const {
    QList<QWidget*> children;
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        children.append(sub->widget());
    return children;
}

void TFormMain::Open() {
    FileDialogRequest request{LoadText(txt::OpenDataFileTitle), LoadText(txt::DataFileFilter),
                              QStringLiteral("dat"), QString()};
    // A cancelled dialog gives no path, and nothing changes.
    const std::optional<QString> path = deps_.files->OpenFile(request);
    if (!path) return;
    OpenPath(*path);
}

bool TFormMain::OpenPath(const QString& path) {
    // The layout settings live for the whole run and change only when the dialog is confirmed.
    if (!deps_.sourceFormat->Ask(path, sourceFormat_)) return false;
    const SourceFormat format = sourceFormat_;

    // From here on the old state is dropped before the read: if OpenSeriesFile fails, the title no
    // longer names the old file, LoadInfo is empty and the chain has been prepared for a load.
    fileName_.clear();
    ApplyTexts();
    session_.LoadInfo.clear();
    chain_->PrepareLoad();

    InputContext context{session_.CurrentSeries, session_.SourceSeries, session_.LoadInfo,
                         session_.Report};
    if (!OpenSeriesFile(path, format, *deps_.chooser, context)) return false;

    // Only the file name, without its folder, goes into the title.
    fileName_ = QFileInfo(path).fileName();
    ApplyTexts();
    chain_->SeriesLoaded(); // the series as result position 1
    return true;
}

bool TFormMain::RunChainOptions(const cli::CliOptions& options, QString& error) {
    return RunChainFromOptions(*chain_, options, session_.CurrentSeries.Length(), error);
}

void TFormMain::NotAvailableYet() {
    Messages().ShowMessage(LoadText(txt::NotAvailableYet), MsgInformation, ButtonsOk);
}

// The stage commands only delegate to the chain.
void TFormMain::Transformation() {
    chain_->RunTransformation();
}
void TFormMain::Decomposition() {
    chain_->RunDecomposition();
}
void TFormMain::Reconstruction() {
    chain_->RunReconstruction();
}
void TFormMain::Forecast() {
    chain_->RunForecast();
}

void TFormMain::ActivateWindow(QMdiSubWindow* sub) {
    if (sub->isMinimized()) sub->showNormal();
    mdi_->setActiveSubWindow(sub);
}

void TFormMain::Grouping() {
    grouping_->Open();
}

void TFormMain::PreviousResult() {
    // With the grouping window in front no step is taken, matching the disabled buttons.
    if (grouping_->IsWindow(mdi_->activeSubWindow())) return;
    chain_->StepPrior();
}

void TFormMain::NextResult() {
    if (grouping_->IsWindow(mdi_->activeSubWindow())) return;
    // When the chain answers ChainStep::Open, stepping on means loading a file, so the Open dialog
    // runs.
    if (chain_->StepNext() == ChainStep::Open) Open();
}

void TFormMain::ShowReport() {
    // An editor callback wins; otherwise the report is shown as plain lines, and with neither
    // callback nothing happens.
    if (deps_.editReport) return deps_.editReport(session_.Report);
    if (deps_.showText) deps_.showText(LoadText(txt::ReportTitle), session_.Report.Lines());
}

QStringList TFormMain::StateInfoLines() {
    // Load information comes first, then the stages' report lines; StateInfo is rebuilt from them
    // on every call.
    QList<const QStringList*> sources{&session_.LoadInfo};
    sources += chain_->StageReportLines();
    session_.StateInfo.BuildInfo(sources);
    return session_.StateInfo.Lines();
}

void TFormMain::ShowInfo() {
    const QStringList lines = StateInfoLines();
    if (deps_.showText) deps_.showText(LoadText(txt::StateInfoTitle), lines);
}

void TFormMain::SaveImage() {
    QMdiSubWindow* sub = mdi_->activeSubWindow();
    if (!sub) return;
    // No title: the dialog gets only the bitmap filter and the default extension bmp.
    FileDialogRequest request{QString(), LoadText(txt::BitmapFilter), QStringLiteral("bmp"),
                              QString()};
    const std::optional<QString> path = deps_.files->SaveFile(request);
    if (!path) return;
    QWidget* child = sub->widget();
    // The image has the child's size on a white background. A child implementing IDrawInRect draws
    // itself into that rectangle; others are rendered as on screen.
    QImage image(child->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in this block so painting is finished before the image is saved.
        QPainter painter(&image);
        if (auto* drawable = dynamic_cast<IDrawInRect*>(child))
            drawable->DrawInRect(painter, image.rect());
        else
            child->render(&painter);
    }
    // A failed write shows the message with the path appended and adds no saved-graph line to the
    // report.
    if (!image.save(*path, "BMP")) {
        ShowError(LoadText(txt::CantWriteFile) + *path);
        return;
    }
    session_.Report.ReportGraphSaved(sub->windowTitle(), *path);
}

void TFormMain::Cascade() {
    mdi_->cascadeSubWindows();
}

void TFormMain::ArrangeIcons() {
    // Minimised windows line up along the bottom of the frame, left to right.
    int x = 0;
    const int bottom = mdi_->viewport()->height();
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized()) continue;
        const QSize size = sub->size();
        // Example: with a viewport 500 wide and three minimised windows 200 wide, x runs 0, 200,
        // then 400 + 200 > 500 starts again at 0, on the same bottom line.
        if (x + size.width() > mdi_->viewport()->width() && x > 0) x = 0;
        sub->move(x, bottom - size.height());
        x += size.width();
    }
}

void TFormMain::MinimizeAll() {
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    // Minimised from the last created window to the first.
    for (auto it = subs.rbegin(); it != subs.rend(); ++it)
        (*it)->showMinimized();
}

void TFormMain::RestoreAll() {
    for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder))
        if (sub->isMinimized()) sub->showNormal();
}

// Opens the contents through the help callback; without one nothing happens.
void TFormMain::HelpContents() {
    if (deps_.showHelp) deps_.showHelp(kHelpContents);
}

void TFormMain::FillWindowList() {
    // The previous opening's entries, separator included, are removed first; deleteLater defers
    // their deletion.
    for (QAction* act : windowListActions_) {
        windowsMenu_->removeAction(act);
        act->deleteLater();
    }
    windowListActions_.clear();
    const QList<QMdiSubWindow*> subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (subs.isEmpty()) return;
    windowListActions_.append(windowsMenu_->addSeparator());
    int number = 1;
    for (QMdiSubWindow* sub : subs) {
        // Example: the second window, titled "Series", appears as "&2 Series", with the digit as
        // its mnemonic.
        QAction* act =
            windowsMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
        act->setCheckable(true);
        act->setChecked(sub == mdi_->activeSubWindow());
        // The QPointer makes an entry for a window closed meanwhile do nothing.
        connect(act, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub) ActivateWindow(sub);
        });
        windowListActions_.append(act);
    }
}

bool TFormMain::AskSaveReport() {
    // Nothing to ask when the report is unmodified.
    if (!session_.Report.Modified()) return true;
    const int answer =
        Messages().ShowMessage(LoadText(txt::SaveReportQuery), MsgConfirmation, ButtonsYesNoCancel);
    // No closes without saving; Cancel or any other answer keeps the window open.
    if (answer == ResultNo) return true;
    if (answer != ResultYes) return false;
    FileDialogRequest request{QString(), LoadText(txt::ReportFileFilter), QStringLiteral("prt"),
                              QString()};
    const std::optional<QString> path = deps_.files->SaveFile(request);
    // Cancelling the file dialog also cancels the close.
    if (!path) return false;
    // The close line goes into the saved copy only: a failed attempt leaves the report as it
    // was for the next one.
    TProtocol closed = session_.Report;
    closed.AppendCloseLine();
    try {
        closed.SaveToFile(*path);
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Refusing or failing to save keeps the window open.
    if (!AskSaveReport()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace marv
