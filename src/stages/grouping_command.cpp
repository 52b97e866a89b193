/*
 * Computes the grouping aid of the engine's last decomposition behind the progress window, writes
 * the suggested groups to the report, and turns suggested trend or season members into
 * reconstruction flags. Stop, engine errors and memory failure all end in an empty result, and a
 * message is shown for the last two.
 */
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

bool AddSuggestedComponents(const TGroupingAid& aid, bool trend, bool season,
                            std::vector<unsigned char>& flags, QString& error) {
    const std::pair<bool, std::vector<int>> asked[] = {{trend, aid.TrendMembers()},
                                                       {season, aid.SeasonMembers()}};
    for (const auto& [wanted, members] : asked) {
        if (!wanted) continue;
        if (members.empty()) {
            // The group is identified by address: the first entry of `asked` is the trend. Trend
            // is handled before season, so when the season group is missing, the trend flags
            // already set stay set.
            error = LoadText(&members == &asked[0].second ? txt::NoTrendFound : txt::NoSeasonFound);
            return false;
        }
        for (int c : members)
            if (c < static_cast<int>(flags.size())) flags[static_cast<size_t>(c)] = 1;
    }
    return true;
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
