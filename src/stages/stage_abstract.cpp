/*
 * Joins the report's source and transformation captions into the title line every stage's graphs
 * share.
 */
#include "stages/stage_abstract.h"

#include "report/protocol.h"

namespace marv {

QString TStageAbstract::SourceTitle() const {
    return ctx_.Report.SourceCaption + QStringLiteral("   ") + ctx_.Report.TransformCaption;
}

} // namespace marv
