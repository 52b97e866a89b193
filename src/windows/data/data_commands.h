#pragma once
// The data commands of the program: the main window's Data and Save data on the sets of the
// active result window, and the graph panels' View graph data and Save graph data. Holds the
// views and dialogs, created once and reused; every successful save leaves a report line.
#include "graphs/panels/graph_panel.h"
#include "stages/series_set.h"
#include "windows/model/data_dialogs.h"

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace marv {

class IFileDialogs;
class TFormEntExact;
class TFormSaveData;
class TFormViewData;
class TFormViewDataGraphic;
class TProtocol;
struct TFontRec;

// True when the sets hold at least one series: the data commands have something to show.
bool HasSeries(const std::vector<TSeriesSet>& sets);
// The sets behind a child window of the main window: a result window's DataSets, nothing for
// any other widget (or none).
std::vector<TSeriesSet> DataSetsOf(const QWidget* window);

class TDataCommands : public IGraphDataCommands {
public:
    // Saves ask for file names through `files` and are reported to `report`; `stateInfo`
    // rebuilds the state information and returns its lines (the save dialogs' commentary).
    TDataCommands(IFileDialogs& files, TProtocol& report, std::function<QStringList()> stateInfo);
    ~TDataCommands() override;
    TDataCommands(const TDataCommands&) = delete;
    TDataCommands& operator=(const TDataCommands&) = delete;

    // Data: shows the sets of the active result window (TFormContainerAbstract::DataSets) in
    // the data view, modally. Nothing happens for a window without series.
    void ShowData(std::vector<TSeriesSet> sets);
    // Save data: the save dialog on the sets, starting with the data view's digits. True when
    // a file was written.
    bool SaveData(const std::vector<TSeriesSet>& sets);

    void ViewGraphData(const TGraphOptions& options, const TSeriesView& data) override;
    void SaveGraphData(const TGraphOptions& options, const TSeriesView& data,
                       const QString& name) override;

    // Replaces the program's dialogs (tests script them); nullptr restores the program's own.
    void SetDialogs(IPrecisionDialog* precision, ISaveDataDialog* saveSets,
                    ISaveDataDialog* saveGraph);

    // Makes the views and dialogs windows of parent; nullptr takes them back before the
    // parent is destroyed.
    void SetParent(QWidget* parent);
    void ApplyTexts();
    void SetInterfaceFont(const TFontRec& rec);

    TFormViewData& View() { return *view_; }
    TFormViewDataGraphic& GraphView() { return *graphView_; }
    TFormEntExact& PrecisionForm() { return *precision_; }
    TFormSaveData& SaveSetsForm() { return *saveSets_; }
    TFormSaveData& SaveGraphForm() { return *saveGraph_; }

private:
    TProtocol& report_;
    std::function<QStringList()> stateInfo_;
    std::unique_ptr<TFormEntExact> precision_;
    std::unique_ptr<TFormSaveData> saveSets_;
    std::unique_ptr<TFormSaveData> saveGraph_;
    std::unique_ptr<TFormViewData> view_;
    std::unique_ptr<TFormViewDataGraphic> graphView_;
    IPrecisionDialog* askPrecision_ = nullptr;
    ISaveDataDialog* askSaveSets_ = nullptr;
    ISaveDataDialog* askSaveGraph_ = nullptr;
};

} // namespace marv
