// Out-of-line destructor, so that the interface has one type identity in the process.

#include "pluginutils/taskbarbutton.h"

namespace pluginutils {

TaskBarButton::~TaskBarButton() = default;

}  // namespace pluginutils
