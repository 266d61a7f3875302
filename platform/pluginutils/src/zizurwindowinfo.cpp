// Out-of-line destructor, so that the interface has one type identity in the process.

#include "pluginutils/izizurwindowinfo.h"

namespace pluginutils {

IZizurWindowInfo::~IZizurWindowInfo() = default;

}  // namespace pluginutils
