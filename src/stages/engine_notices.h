#pragma once
// The engine's notices (a normalisation dropped, a poor forecast) reach the user in the
// program's message box on the interface thread, while the computation that raised them waits,
// so they come before any failure that follows.
#include "stages/engine/mathem.h"

namespace marv {

TEngineNotice InterfaceNotice();

} // namespace marv
