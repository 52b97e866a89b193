#pragma once
// File dialogs as an interface, so commands that ask for a file can be scripted in tests.
#include <QString>
#include <optional>

namespace marv {

struct FileDialogRequest {
    QString title;
    QString filter;        // "Description|pattern|Description|pattern" as the texts hold it
    QString defaultSuffix; // without the dot
    QString initialPath;   // folder or file to start in (may be empty)
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // An existing file to open, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(const FileDialogRequest& request) = 0;
    // A file to write (the dialog asks before overwriting), or nothing when cancelled.
    virtual std::optional<QString> SaveFile(const FileDialogRequest& request) = 0;
};

// Turns a "Description|pattern|..." filter into Qt's "Description (pattern);;..." form;
// "*.*" becomes "*" so files without an extension are listed too.
QString ToQtFilter(const QString& filter);

} // namespace marv
