#pragma once
// The long-lived data of one run: the two series stores, the load information, the report and
// the state information. Created after the settings file, so the report starts in the right
// language.
#include "input/series_store.h"
#include "report/protocol.h"

#include <QStringList>

namespace marv {

struct TSession {
    TInputData CurrentSeries;
    TInputData SourceSeries;
    QStringList LoadInfo;
    TProtocol Report;
    TInfoProcess StateInfo;
};

} // namespace marv
