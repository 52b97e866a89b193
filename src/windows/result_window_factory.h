#pragma once
// The result window that shows a result entry: the window kind of the entry, created in the
// entry's initial state, captioned with its caption and holding copies of its sets and settings.
// It is not attached yet: the caller places it (a child window of the main window, or a hidden
// window of the command-line tool) and then calls AttachResult.
#include "stages/result_list.h"
#include "windows/result_window.h"

#include <memory>

namespace marv {

std::unique_ptr<TFormContainerAbstract> MakeResultWindow(const TResultEntry& entry);

} // namespace marv
