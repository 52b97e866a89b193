/*
 * Shows Qt file dialogs for opening and saving, each built from a request's title, filter, default
 * suffix and start path. Both kinds share one remembered folder, so each dialog starts where the
 * last accepted one ended.
 */
#include "qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace marv {
namespace {

// Gives nullopt on cancel or when nothing is selected; otherwise stores the chosen file's folder
// in lastFolder.
std::optional<QString> RunDialog(QWidget* parent, const FileDialogRequest& request, bool save,
                                 QString& lastFolder) {
    QFileDialog dialog(parent, request.title);
    dialog.setNameFilter(QString()); // replaced below; keeps Qt from adding its own
    dialog.setNameFilters(ToQtFilter(request.filter).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // An initial path in the request wins over lastFolder; a directory opens there, anything else
    // is preselected as the file.
    const QString start = request.initialPath.isEmpty() ? lastFolder : request.initialPath;
    if (!start.isEmpty()) {
        const QFileInfo info(start);
        if (info.isDir())
            dialog.setDirectory(start);
        else
            dialog.selectFile(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(path).absolutePath();
    return path;
}

} // namespace

std::optional<QString> QtFileDialogs::OpenFile(const FileDialogRequest& request) {
    return RunDialog(parent_, request, false, lastFolder_);
}

std::optional<QString> QtFileDialogs::SaveFile(const FileDialogRequest& request) {
    return RunDialog(parent_, request, true, lastFolder_);
}

} // namespace marv
