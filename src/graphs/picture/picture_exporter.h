#pragma once
// The export commands of a graph panel's popup menu: save the picture as a metafile, bitmap,
// SVG or PNG file, or copy it to the clipboard; each writes its report line.
#include "graphs/picture/my_metafile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace marv {

class TProtocol;

// The save dialog the commands ask; the program installs a file dialog, tests script it.
class ISaveFileDialog {
public:
    virtual ~ISaveFileDialog() = default;
    // The chosen path, or nullopt when the user cancelled. The dialog appends defaultSuffix
    // when the name has none and asks before overwriting.
    virtual std::optional<QString> AskSaveFile(const QString& title, const QString& filter,
                                               const QString& defaultSuffix) = 0;
};

enum class TImageFormat { Wmf, Bmp, Svg, Png };

class TPictureExporter {
public:
    TPictureExporter(ISaveFileDialog& dialog, TProtocol& report);

    // Asks for a file name and writes the picture; false when the dialog was cancelled.
    // Write errors propagate as std::runtime_error before any report line is written.
    bool SaveAs(TImageFormat format, const TPicture& picture, const QStringList& legends);
    bool SaveAsMetafile(const TPicture& p, const QStringList& legends) { return SaveAs(TImageFormat::Wmf, p, legends); }
    bool SaveAsBitmap(const TPicture& p, const QStringList& legends) { return SaveAs(TImageFormat::Bmp, p, legends); }
    bool SaveAsSvg(const TPicture& p, const QStringList& legends) { return SaveAs(TImageFormat::Svg, p, legends); }
    bool SaveAsPng(const TPicture& p, const QStringList& legends) { return SaveAs(TImageFormat::Png, p, legends); }

    // Copies to the clipboard and writes the report line with "MetaFile" or "BitMap".
    void CopyAsMetafile(const TPicture& picture, const QStringList& legends);
    void CopyAsBitmap(const TPicture& picture, const QStringList& legends);

    // The graph's name in the report lines: the legend texts joined by ",".
    static QString GraphName(const QStringList& legends) { return legends.join(QLatin1Char(',')); }

private:
    ISaveFileDialog& dialog_;
    TProtocol& report_;
};

} // namespace marv
