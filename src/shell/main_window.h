#pragma once
// The main window: a multiple-document frame with the menu, toolbar and status line, the command
// enabling rules of the analysis chain, Open, the window commands and the close query.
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

// Everything modal or window-making the main window uses, so tests can script it.
struct MainWindowDeps {
    IFileDialogs* files = nullptr;
    ISourceFormatDialog* sourceFormat = nullptr;
    IVariableChooser* chooser = nullptr;
    std::function<void(int context)> showHelp;
    std::function<void()> showAbout;
    // Shows lines in a text window (the report, the state information).
    std::function<void(const QString& title, const QStringList& lines)> showText;
    // Makes the window that shows a freshly loaded series (result position 1).
    std::function<QWidget*(const TSession& session, const QString& caption)> makeSeriesWindow;
    // Printing of child windows (preview, print); empty → the commands say they are unavailable.
    std::function<void(QWidget* child)> preview;
    std::function<void(QList<QWidget*> children)> print;
    std::function<void()> printerSetup;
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
    bool CanTransform() const { return canTransform_; }
    bool CanDecompose() const { return canDecompose_; }
    bool CanReconstruct() const { return canReconstruct_; }

    // 0 without child windows; else the 1-based result position of the active child, 0 if none.
    int ActiveResultIndex() const;
    QMdiArea* mdiArea() const { return mdi_; }
    QAction* action(const char* name) const;
    QToolButton* toolButton(ToolButtonId id) const { return buttons_[id]; }

    // Adds a child window (owned by the frame from then on).
    QMdiSubWindow* AddChild(QWidget* child, const QString& caption);

public slots:
    void Open();
    void OpenPath(const QString& path); // the Open command for a known file (command line)
    void Transformation();
    void Decomposition();
    void Reconstruction();
    void Forecast();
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
    void SetFlags(bool transform, bool decompose, bool reconstruct);
    void UpdateActiveWindowCommands();
    void RebuildMenuBar();
    void FillWindowList();
    void DiscardResults();
    void ActivateWindow(QMdiSubWindow* sub); // restores a minimised window and brings it forward
    void ActivateResult(int position);       // the window of the result entry at position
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
    QStringList resultCaptions_; // captions of the result entries, by position
    QString fileName_;
    SourceFormat sourceFormat_;
    bool canTransform_ = false;
    bool canDecompose_ = false;
    bool canReconstruct_ = false;
};

} // namespace marv
