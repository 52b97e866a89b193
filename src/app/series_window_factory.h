#pragma once
// The window that shows a freshly loaded series.
#include "shell/session.h"

class QWidget;

namespace marv {

QWidget* MakeSeriesWindow(const TSession& session, const QString& caption);

} // namespace marv
