#pragma once
// A text of the table used as a printf pattern ("%d", "%.5g", "%.*f").
#include "shell/core/texts.h"

#include <QString>

namespace marv {

template <typename... Args> QString FormatText(int text, Args... args) {
    return QString::asprintf(LoadText(text).toUtf8().constData(), args...);
}

} // namespace marv
