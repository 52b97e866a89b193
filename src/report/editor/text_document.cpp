/*
 * Passes the report document's reads and writes straight through to the referenced report.
 */
#include "report/editor/text_document.h"

#include "report/protocol.h"

namespace marv {

QStringList TProtocolDocument::Lines() const {
    return report_.Lines();
}

void TProtocolDocument::ReplaceLines(const QStringList& lines) {
    report_.ReplaceLines(lines);
}

} // namespace marv
