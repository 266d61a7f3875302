// Out-of-line destructor, so that the interface has one type identity in the process, and
// the default of the thumbnail toolbar.

#include "pluginutils/taskbarbutton.h"

namespace pluginutils {

TaskBarButton::~TaskBarButton() = default;

std::shared_ptr<ThumbnailToolbar> TaskBarButton::CreateThumbnailToolbar() { return nullptr; }

}  // namespace pluginutils
