#pragma once
// The Grouping command's computation: the grouping aid of the last decomposition, computed behind
// the progress window, with the suggested groups written to the report.
#include "stages/engine/grouping_aid.h"

#include <QStringList>
#include <optional>

namespace marv {

class TProtocol;

// The report lines of a grouping: an empty line and "Suggested groups: Trend: 1; ...".
QStringList GroupingReportLines(const TGroupingAid& aid);

// Adds the suggested trend and/or harmonic pairs to the reconstruction flags (P + 1, the mean
// first). False with error set when a group asked for was not found.
bool AddSuggestedComponents(const TGroupingAid& aid, bool trend, bool season,
                            std::vector<unsigned char>& flags, QString& error);

// Nothing when there is no decomposition; nothing with its message shown when P is 1 or the
// computation fails; nothing without a message after Stop. Every component in the trend is
// said in a message too, and the aid is still returned.
std::optional<TGroupingAid> ComputeGrouping(const TMathem& engine, TProtocol& report);

} // namespace marv
