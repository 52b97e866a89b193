#pragma once
// The Save and Load commands of the result windows' option menus: the file dialog (proposing
// the default file's name), the options file, and the messages when something fails.
#include "windows/model/container_settings.h"

namespace marv {

// Asks for a file and writes the block into it. True once written; false when the user
// cancelled or the write failed ("Can't write to file :" and the name).
bool SaveOptionsCommand(const TContainerSettings& settings);

// Asks for a file and reads it into the block (stored parts only). True once read; false
// when the user cancelled, the file could not be opened, or it is not an options file
// ("Bad format of options file"): the block is then unchanged.
bool LoadOptionsCommand(TContainerSettings& settings);

} // namespace marv
