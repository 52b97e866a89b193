#include "graphs/picture/picture_exporter.h"

#include "report/protocol.h"

namespace marv {

TPictureExporter::TPictureExporter(ISaveFileDialog& dialog, TProtocol& report) : dialog_(dialog), report_(report) {}

bool TPictureExporter::SaveAs(TImageFormat, const TPicture&, const QStringList&) { return false; }
void TPictureExporter::CopyAsMetafile(const TPicture&, const QStringList&) {}
void TPictureExporter::CopyAsBitmap(const TPicture&, const QStringList&) {}

} // namespace marv
