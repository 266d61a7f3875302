/*
 * Passes the icon controls to the same IconTable that IconsUtils reads, so GetResourceIcon finds
 * an icon added here until reset.
 */
#include "pluginresources/sim.h"

#include "icontable.h"

namespace pluginresources::sim {

HICON addIcon(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size) {
    return IconTable::instance().add(module, resourceId, size);
}

std::optional<IconInfo> findIcon(HICON icon) { return IconTable::instance().describe(icon); }

void reset() { IconTable::instance().reset(); }

}  // namespace pluginresources::sim
