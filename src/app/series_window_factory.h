#pragma once
// The window that shows a freshly loaded series: a single result window of the "Time series"
// set, with the look of a new result window, drawn and ready to be shown maximised.
#include "shell/session.h"

class QWidget;

namespace marv {

QWidget* MakeSeriesWindow(const TSession& session, const QString& caption);

} // namespace marv
