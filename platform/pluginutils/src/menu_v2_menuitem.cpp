// Out-of-line destructor, so that the item base has one type identity in the process.

#include "pluginutils/menu_v2/menuitem.h"

namespace menu_v2 {

MenuItem::~MenuItem() = default;

}  // namespace menu_v2
