#include "stages/grouping_command.h"

#include "report/protocol.h"
#include "shell/core/abort.h"
#include "shell/core/text_numbers.h"
#include "shell/core/texts.h"
#include "shell/core/ui_services.h"

#include <new>

namespace marv {

QStringList GroupingReportLines(const TGroupingAid& aid) {
    return {QString(), LoadText(txt::SuggestedGroups) + SuggestedGroupsLine(aid.Groups)};
}

std::optional<TGroupingAid> ComputeGrouping(const TMathem& engine, TProtocol& report) {
    const auto d = engine.Decomposition();
    if (!d) return std::nullopt;
    std::optional<TGroupingAid> aid;
    try {
        ProgressRunner().Run(LoadText(txt::GroupingCaption),
                             [&](IProgress& progress) { aid = ComputeGroupingAid(*d, progress); });
    } catch (const EAbort&) {
        return std::nullopt;
    } catch (const EMathem& e) {
        ShowError(e.Message());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        ShowError(LoadText(txt::NotEnoughMemory));
        return std::nullopt;
    }
    if (!aid) return std::nullopt;
    report.AddLines(GroupingReportLines(*aid));
    if (OnlyTrend(aid->Groups))
        Messages().ShowMessage(LoadText(txt::GroupingOnlyTrend), MsgInformation, ButtonsOk);
    return aid;
}

} // namespace marv
