#pragma once
// Icons of a module's icon-group resources, in the small or the large size. An icon is
// an opaque handle that the Windows stand-in takes wherever an HICON goes (window icons,
// the notification area). Icons are shared: the same resource and size give the same
// handle on every call, the library owns it, and the caller never destroys it.

#include "win32/types.h"

namespace pluginresources {

class IconsUtils {
public:
    enum class IconSize : int {
        Small = 0,  // the size of SM_CXSMICON x SM_CYSMICON
        Large = 1,  // the size of SM_CXICON x SM_CYICON
    };

    IconsUtils() = delete;

    // The icon of the module's icon group `resourceId` in that size, or null when the
    // module has no such icon (a simulation control declares which it has).
    static HICON GetResourceIcon(HINSTANCE module, UINT resourceId, IconSize size);
};

}  // namespace pluginresources
