#pragma once
// The hourglass cursor for the life of a scope, restored also when the scope is left by an
// exception.
#include <QGuiApplication>

namespace marv {

class THourglass {
public:
    THourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~THourglass() { QGuiApplication::restoreOverrideCursor(); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

} // namespace marv
