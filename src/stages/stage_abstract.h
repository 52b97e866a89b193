#pragma once
// The protocol every stage answers: ask for parameters, compute, show the results.
#include <QStringList>

namespace marv {

class IStageDialogs;
class TMathem;
class TInputData;
class TProtocol;
class TResultList;

// What the stages work on: the series stores, the report, the engine, the result list and the
// dialogs (which the command line may replace by values).
struct TStageContext {
    TInputData& Current;
    TInputData& Source;
    TProtocol& Report;
    TMathem& Engine;
    TResultList& Results;
    IStageDialogs* Dialogs;
};

class TStageAbstract {
public:
    explicit TStageAbstract(TStageContext& context) : ctx_(context) {}
    virtual ~TStageAbstract() = default;
    TStageAbstract(const TStageAbstract&) = delete;
    TStageAbstract& operator=(const TStageAbstract&) = delete;

    // Shows the stage's dialog; true when the user confirmed.
    virtual bool AskParameters() = 0;
    // Computes with the last confirmed parameters and fills ReportLines. Every failure is an
    // exception (EMathem, EAbort for Stop, ...), after which nothing new is shown or kept.
    virtual bool Compute() = 0;
    // Writes the stage's caption and adds its result entries.
    virtual void ShowResults() = 0;

    // The stage's part of the state information.
    QStringList ReportLines;

protected:
    // "source caption   transformation caption": the first title line of every graph.
    QString SourceTitle() const;

    TStageContext& ctx_;
};

} // namespace marv
