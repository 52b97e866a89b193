#pragma once
// The export commands of a graph panel's popup menu: save the picture as a metafile, bitmap,
// SVG or PNG file, or copy it to the clipboard; each writes its report line.
#include "graphs/picture/my_metafile.h"
#include "shell/core/file_dialogs.h"

#include <QString>
#include <QStringList>

namespace marv {

class TProtocol;

enum class TImageFormat { Wmf, Bmp, Svg, Png };

// What the save dialog of a format is asked with (filter text in the current language).
FileDialogRequest SaveRequestFor(TImageFormat format);

class TPictureExporter {
public:
    TPictureExporter(IFileDialogs& dialogs, TProtocol& report);

    // Asks for a file name and writes the picture; false when the dialog was cancelled.
    // Write errors propagate as std::runtime_error before any report line is written.
    bool SaveAs(TImageFormat format, const TPicture& picture, const QStringList& legends);
    bool SaveAsMetafile(const TPicture& p, const QStringList& legends) {
        return SaveAs(TImageFormat::Wmf, p, legends);
    }
    bool SaveAsBitmap(const TPicture& p, const QStringList& legends) {
        return SaveAs(TImageFormat::Bmp, p, legends);
    }
    bool SaveAsSvg(const TPicture& p, const QStringList& legends) {
        return SaveAs(TImageFormat::Svg, p, legends);
    }
    bool SaveAsPng(const TPicture& p, const QStringList& legends) {
        return SaveAs(TImageFormat::Png, p, legends);
    }

    // Copies to the clipboard and writes the report line with "MetaFile" or "BitMap".
    void CopyAsMetafile(const TPicture& picture, const QStringList& legends);
    void CopyAsBitmap(const TPicture& picture, const QStringList& legends);

    // The graph's name in the report lines: the legend texts joined by ",".
    static QString GraphName(const QStringList& legends) { return legends.join(QLatin1Char(',')); }

private:
    IFileDialogs& dialogs_;
    TProtocol& report_;
};

} // namespace marv
