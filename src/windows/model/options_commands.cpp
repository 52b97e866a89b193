/*
 * Runs the Save and Load commands through the installed IFileDialogs: it asks for a path, writes
 * or reads the options file, and shows an error for any failure other than a cancel. Without a
 * file-dialog service, both commands return false at once.
 */
#include "options_commands.h"

#include "shell/core/file_dialogs.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"
#include "windows/model/options_file.h"
#include "windows/model/window_services.h"

#include <QDir>

namespace marv {
namespace {

// Only the title text differs between the two commands; the filter, the "opt" extension and the
// proposed default file name are shared.
FileDialogRequest Request(int title) {
    return FileDialogRequest{LoadText(title), LoadText(txt::OptionsFileFilter),
                             QStringLiteral("opt"), QString::fromLatin1(DefaultOptionsFileName)};
}

} // namespace

bool SaveOptionsCommand(const TContainerSettings& settings) {
    IFileDialogs* files = WindowServices().Files;
    if (!files) return false;
    const std::optional<QString> path = files->SaveFile(Request(txt::SaveOptionsTitle));
    if (!path) return false;
    if (WriteOptionsFile(*path, settings)) return true;
    ShowError(LoadText(txt::CantWriteOptions) + QDir::toNativeSeparators(*path));
    return false;
}

bool LoadOptionsCommand(TContainerSettings& settings) {
    IFileDialogs* files = WindowServices().Files;
    if (!files) return false;
    const std::optional<QString> path = files->OpenFile(Request(txt::LoadOptionsTitle));
    if (!path) return false;
    // CantOpen shows the path in native separators; BadFormat shows only its message.
    switch (ReadOptionsFile(*path, settings)) {
    case OptionsReadResult::Ok:
        return true;
    case OptionsReadResult::CantOpen:
        ShowError(LoadText(txt::CantOpenFile) + QDir::toNativeSeparators(*path));
        return false;
    case OptionsReadResult::BadFormat:
        ShowError(LoadText(txt::BadOptionsFile));
        return false;
    }
    // Reached only for a result outside the three enumerators.
    return false;
}

} // namespace marv
