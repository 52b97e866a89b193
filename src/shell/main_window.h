#pragma once
// The main window: a multiple-document frame with the menu, toolbar and status line. Its stage
// commands and Previous/Next dispatch to the analysis chain, whose states enable them; Open, the
// window commands and the close query are its own.
#include "cli/cli_options.h"
#include "input/source_format.h"
#include "menu_merge.h"
#include "session.h"
#include "shell/core/file_dialogs.h"
#include "toolbar_layout.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QToolButton;
class QWidget;

namespace marv {

class IStageDialogs;
class TAnalysisChain;
class TMathem;
class TMdiResultWindows;
class TGroupingHost;

// Everything modal or window-making the main window uses, so tests can script it.
struct MainWindowDeps {
    IFileDialogs* files = nullptr;
    ISourceFormatDialog* sourceFormat = nullptr;
    IVariableChooser* chooser = nullptr;
    std::function<void(int context)> showHelp;
    std::function<void()> showAbout;
    // Shows lines in a text window (the report, the state information).
    std::function<void(const QString& title, const QStringList& lines)> showText;
    // Edits the report (its changes go back into it); empty → shown read-only by showText.
    std::function<void(TProtocol& report)> editReport;
    // The parameter dialogs of the stages.
    IStageDialogs* stageDialogs = nullptr;
    // Printing of child windows (preview, print); empty → the commands say they are unavailable.
    std::function<void(QWidget* child)> preview;
    std::function<void(QList<QWidget*> children)> print;
    std::function<void()> printerSetup;
    // The data view and the data save of a child window; empty → the commands say they are
    // unavailable.
    std::function<void(QWidget* child)> showData;
    std::function<void(QWidget* child)> saveData;
};

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    TFormMain(TSession& session, MainWindowDeps deps, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Loads every caption, hint and filter in the language in force.
    void ApplyTexts();
    void ApplyInterfaceFont();

    // State of the analysis chain.
    bool CanTransform() const;
    bool CanDecompose() const;
    bool CanReconstruct() const;
    bool CanForecast() const;
    TAnalysisChain& Chain() { return *chain_; }
    // The state information rebuilt from the load information and the stages' report lines.
    QStringList StateInfoLines();

    // 0 without child windows; else the 1-based result position of the active child, 0 if none.
    int ActiveResultIndex() const;
    QMdiArea* mdiArea() const { return mdi_; }
    QAction* action(const char* name) const;
    QToolButton* toolButton(ToolButtonId id) const { return buttons_[id]; }

    // Runs the chain on the loaded series with the options of the command line; false with
    // error set when an option does not fit the series.
    bool RunChainOptions(const cli::CliOptions& options, QString& error);

public slots:
    void Open();
    // The Open command for a known file (command line); true when a series was loaded.
    bool OpenPath(const QString& path);
    void Transformation();
    void Decomposition();
    void Reconstruction();
    void Forecast();
    void Grouping();
    void PreviousResult();
    void NextResult();
    void ShowReport();
    void ShowInfo();
    void SaveImage();
    void Cascade();
    void ArrangeIcons();
    void MinimizeAll();
    void RestoreAll();
    void HelpContents();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolbar();
    void ApplyFlags();
    void UpdateActiveWindowCommands();
    void RebuildMenuBar();
    void FillWindowList();
    void ActivateWindow(QMdiSubWindow* sub); // restores a minimised window and brings it forward
    void NotAvailableYet();
    QList<QWidget*> ChildWidgets() const;
    bool AskSaveReport(); // the close query; true when closing may go on

    TSession& session_;
    MainWindowDeps deps_;
    QMdiArea* mdi_ = nullptr;
    QWidget* toolPanel_ = nullptr;
    std::array<QToolButton*, ToolButtonCount> buttons_{};
    QList<GroupedMenu> mainMenus_;
    QMenu* windowsMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QString fileName_;
    SourceFormat sourceFormat_;
    // The chain works on the frame's windows: made after the frame, gone before it.
    std::unique_ptr<TMathem> engine_;
    std::unique_ptr<TMdiResultWindows> resultWindows_;
    std::unique_ptr<TAnalysisChain> chain_;
    std::unique_ptr<TGroupingHost> grouping_;
};

} // namespace marv
