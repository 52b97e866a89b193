// The export commands of a graph panel and their report lines.
#include "graphs/picture/picture_exporter.h"

#include "report/protocol.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"

namespace marv {

FileDialogRequest SaveRequestFor(TImageFormat format) {
    FileDialogRequest request;
    // Each format gets its file filter in the current language and its default suffix; a value
    // outside the four cases leaves the request at its defaults.
    switch (format) {
    case TImageFormat::Wmf:
        request.filter = LoadText(txt::MetafileFilter);
        request.defaultSuffix = QStringLiteral("wmf");
        break;
    case TImageFormat::Bmp:
        request.filter = LoadText(txt::BitmapFilter);
        request.defaultSuffix = QStringLiteral("bmp");
        break;
    case TImageFormat::Svg:
        request.filter = LoadText(txt::SvgFilter);
        request.defaultSuffix = QStringLiteral("svg");
        break;
    case TImageFormat::Png:
        request.filter = LoadText(txt::PngFilter);
        request.defaultSuffix = QStringLiteral("png");
        break;
    }
    return request;
}

TPictureExporter::TPictureExporter(IFileDialogs& dialogs, TProtocol& report)
    : dialogs_(dialogs), report_(report) {}

bool TPictureExporter::SaveAs(TImageFormat format, const TPicture& picture,
                              const QStringList& legends) {
    const std::optional<QString> path = dialogs_.SaveFile(SaveRequestFor(format));
    // A cancelled dialog or an empty name writes nothing and reports nothing.
    if (!path || path->isEmpty()) return false;
    // A write error throws out of this switch, so the report line below is written only after the
    // file has been saved.
    switch (format) {
    case TImageFormat::Wmf:
        picture.SaveWmf(*path);
        break;
    case TImageFormat::Bmp:
        picture.SaveBmp(*path);
        break;
    case TImageFormat::Svg:
        picture.SaveSvg(*path);
        break;
    case TImageFormat::Png:
        picture.SavePng(*path);
        break;
    }
    // The report names the graph by its legends joined with commas, e.g. legends A and B give A,B.
    report_.ReportGraphSaved(GraphName(legends), *path);
    return true;
}

void TPictureExporter::CopyAsMetafile(const TPicture& picture, const QStringList& legends) {
    picture.CopyToClipboard();
    // The report line names the form copied, MetaFile here and BitMap below, after the graph name.
    report_.ReportClipboardCopy(GraphName(legends), QStringLiteral("MetaFile"));
}

void TPictureExporter::CopyAsBitmap(const TPicture& picture, const QStringList& legends) {
    picture.CopyBitmapToClipboard();
    report_.ReportClipboardCopy(GraphName(legends), QStringLiteral("BitMap"));
}

} // namespace marv
