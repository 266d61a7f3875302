// Out-of-line destructor, so that the command base has one type identity in the process.

#include "pluginutils/command.h"

namespace pluginutils {

Command::~Command() = default;

}  // namespace pluginutils
