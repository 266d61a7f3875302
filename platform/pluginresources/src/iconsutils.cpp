/*
 * Looks icons up in the shared IconTable without adding any, so an undeclared one gives null.
 */
#include "pluginresources/iconsutils.h"

#include "icontable.h"

namespace pluginresources {

HICON IconsUtils::GetResourceIcon(HINSTANCE module, UINT resourceId, IconSize size) {
    return IconTable::instance().find(module, resourceId, size);
}

}  // namespace pluginresources
