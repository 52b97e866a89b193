#pragma once
// The options file: one 1,510-byte record holding the stored parts of a settings block
// (layouts, fonts, flags, colours, styles, ranges and sizes; never texts or curve counts),
// signed "OPTIONSGRAPHICS" and closed by the byte sum of its data.
#include "windows/model/container_settings.h"

#include <QByteArray>
#include <QString>

namespace marv {

inline constexpr int OptionsRecordSize = 1510;
// The file every new result window takes its look from, looked up in the current folder.
inline constexpr char DefaultOptionsFileName[] = "VEVEVORO.OPT";

// The record of a settings block, byte for byte.
QByteArray OptionsRecord(const TContainerSettings& settings);

// Copies the stored parts of a record over the settings; everything else keeps its value.
// False, with the settings untouched, when the record is not exactly 1,510 bytes, its
// signature is not "OPTIONSGRAPHICS", its checksum is wrong or a real number in it is not
// finite. Counts, sizes and kinds outside their ranges are brought into them, so no file
// can ask for a grid of 200 rows or a marker style that does not exist.
bool ApplyOptionsRecord(const QByteArray& record, TContainerSettings& settings);

enum class OptionsReadResult { Ok, CantOpen, BadFormat };

// Reads the first 1,510 bytes of a file into the settings (stored parts only); the settings
// change only on Ok. Anything but a regular file cannot be opened.
OptionsReadResult ReadOptionsFile(const QString& path, TContainerSettings& settings);

// Writes the settings' record to the file through a temporary file renamed into place, so a
// failed write leaves the old file (or none) and no partial one. False on failure.
bool WriteOptionsFile(const QString& path, const TContainerSettings& settings);

// The block a new result window starts from: the built-in values with the given font, and
// over them what a readable default file in the current folder holds. A missing or bad
// default file is passed over silently.
TContainerSettings LoadDefaultSettings(const TFontRec& font);

} // namespace marv
