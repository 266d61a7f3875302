#pragma once
// Simulation controls of the shared plug-in resources library: which icons the modules
// hold, and which icon a handle is. Used by tests and by the simulated client, never by
// the plug-in.

#include <optional>

#include "pluginresources/iconsutils.h"

namespace pluginresources::sim {

// Gives the module an icon of the icon group `resourceId` in that size and returns its
// handle; declaring one again returns the same handle. Handles are never reused.
HICON addIcon(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size);

// Which icon a handle is; nothing for a handle that is no icon of this library.
struct IconInfo {
    HINSTANCE module = nullptr;
    UINT resourceId = 0;
    IconsUtils::IconSize size = IconsUtils::IconSize::Small;
};
std::optional<IconInfo> findIcon(HICON icon);

// Forgets every icon.
void reset();

}  // namespace pluginresources::sim
