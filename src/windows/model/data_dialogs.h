#pragma once
// What the data view and the data commands ask the user through modal dialogs, as interfaces:
// the program's dialogs answer them, tests script them.
#include "windows/model/data_file.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace marv {

// The precision dialog: the new digits after the point (0..15), or nothing when cancelled.
class IPrecisionDialog {
public:
    virtual ~IPrecisionDialog() = default;
    virtual std::optional<int> AskPrecision(int current) = 0;
};

struct TSaveDataRequest {
    std::optional<int> Digits; // the precision to start with; nothing keeps the last one
    QStringList StateInfo;     // the commentary the dialog starts with
};

// Writes the chosen file; returns nothing once written, else the message to show.
using TDataFileWriter =
    std::function<std::optional<QString>(const TDataFileFormat& format, const QString& path)>;

// A save dialog: its choices, then the file name, then the writer. A failed write is shown and
// the dialog stays open for another try. Returns the file written, or nothing when the user
// cancelled.
class ISaveDataDialog {
public:
    virtual ~ISaveDataDialog() = default;
    virtual std::optional<QString> RunSave(const TSaveDataRequest& request,
                                           const TDataFileWriter& write) = 0;
};

} // namespace marv
