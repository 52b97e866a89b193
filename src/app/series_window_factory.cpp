#include "series_window_factory.h"

#include <QWidget>

namespace marv {

QWidget* MakeSeriesWindow(const TSession&, const QString&) {
    return nullptr; // the series graph window comes with the graph panels
}

} // namespace marv
