/*
 * Runs the data and graph-data commands with views and dialogs created in the constructor and
 * reused on every call. Each ask pointer refers either to a replacement passed to SetDialogs or,
 * when that argument is null, to the owned form, and the data view's precision dialog follows
 * askPrecision_. A save builds a table from the sets or the graph, gives the save dialog a closure
 * that writes that table, and reports the path the dialog returns.
 */
#include "data_commands.h"

#include "report/protocol.h"
#include "windows/data/form_ent_exact.h"
#include "windows/data/form_save_data.h"
#include "windows/data/form_view_data.h"
#include "windows/data/form_view_data_graphic.h"
#include "windows/result_window.h"

#include <algorithm>

namespace marv {
bool HasSeries(const std::vector<TSeriesSet>& sets) {
    // An empty vector, or sets that are all empty, give false.
    return std::any_of(sets.begin(), sets.end(), [](const TSeriesSet& s) { return !s.IsEmpty(); });
}

std::vector<TSeriesSet> DataSetsOf(const QWidget* window) {
    // A null window or any widget that is not a result window fails the cast and yields no sets.
    const auto* result = dynamic_cast<const TFormContainerAbstract*>(window);
    return result ? result->DataSets() : std::vector<TSeriesSet>();
}

TDataCommands::TDataCommands(IFileDialogs& files, TProtocol& report,
                             std::function<QStringList()> stateInfo)
    : report_(report), stateInfo_(std::move(stateInfo)),
      precision_(std::make_unique<TFormEntExact>()),
      saveSets_(std::make_unique<TFormSaveData>(files)),
      saveGraph_(std::make_unique<TFormSaveData>(files)), view_(std::make_unique<TFormViewData>()),
      graphView_(std::make_unique<TFormViewDataGraphic>()) {
    // Pointing every ask pointer at an owned form means none of them is ever null.
    SetDialogs(nullptr, nullptr, nullptr);
    // A save started from the data view goes through SaveData, so it is checked and reported like
    // the menu command.
    view_->SaveRequested = [this] { SaveData(view_->Sets()); };
}

TDataCommands::~TDataCommands() = default;

void TDataCommands::SetDialogs(IPrecisionDialog* precision, ISaveDataDialog* saveSets,
                               ISaveDataDialog* saveGraph) {
    askPrecision_ = precision ? precision : precision_.get();
    askSaveSets_ = saveSets ? saveSets : saveSets_.get();
    askSaveGraph_ = saveGraph ? saveGraph : saveGraph_.get();
    view_->PrecisionDialog = askPrecision_;
}

void TDataCommands::ShowData(std::vector<TSeriesSet> sets) {
    if (!HasSeries(sets)) return;
    view_->SetSets(std::move(sets));
    view_->exec();
}

bool TDataCommands::SaveData(const std::vector<TSeriesSet>& sets) {
    if (!HasSeries(sets)) return false;
    const TDataTable table = SetsTable(sets);
    // The save starts from the data view's current digits; without a stateInfo function, the
    // commentary is empty.
    const TSaveDataRequest request{view_->Digits(), stateInfo_ ? stateInfo_() : QStringList()};
    // The closure captures the table by reference, which is valid only while RunSave runs inside
    // this call.
    const std::optional<QString> path = askSaveSets_->RunSave(
        request, [&table](const TDataFileFormat& format, const QString& file) {
            return WriteDataFile(table, format, file);
        });
    // No path means the dialog was cancelled, and nothing is reported.
    if (!path) return false;
    // Only data-set saves put an empty line in the report before the saved entry; graph saves do
    // not.
    report_.Add(QString());
    report_.ReportDataSaved(table.Title, *path);
    return true;
}

void TDataCommands::ViewGraphData(const TGraphOptions& options, const TSeriesView& data) {
    graphView_->SetGraph(options, data);
    graphView_->exec();
}

void TDataCommands::SaveGraphData(const TGraphOptions& options, const TSeriesView& data,
                                  const QString& name) {
    const TDataTable table = GraphTable(options, data);
    // The graph's dialog keeps its own precision from one save to the next.
    const TSaveDataRequest request{std::nullopt, stateInfo_ ? stateInfo_() : QStringList()};
    const std::optional<QString> path = askSaveGraph_->RunSave(
        request, [&table](const TDataFileFormat& format, const QString& file) {
            return WriteDataFile(table, format, file);
        });
    if (path) report_.ReportDataSaved(name, *path);
}

void TDataCommands::SetParent(QWidget* parent) {
    // QWidget::setParent with a parent alone resets the window flags, so the current flags are
    // passed back to keep each form a separate dialog window.
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             precision_.get(), saveSets_.get(), saveGraph_.get(), view_.get(), graphView_.get()})
        dialog->setParent(parent, dialog->windowFlags());
}

void TDataCommands::ApplyTexts() {
    // Texts and fonts reach only the owned forms, never replacements set through SetDialogs.
    precision_->ApplyTexts();
    saveSets_->ApplyTexts();
    saveGraph_->ApplyTexts();
    view_->ApplyTexts();
    graphView_->ApplyTexts();
}

void TDataCommands::SetInterfaceFont(const TFontRec& rec) {
    precision_->SetInterfaceFont(rec);
    saveSets_->SetInterfaceFont(rec);
    saveGraph_->SetInterfaceFont(rec);
    view_->SetInterfaceFont(rec);
    graphView_->SetInterfaceFont(rec);
}

} // namespace marv
