/*
 * Lets a simulation declare a module's icon group and read back live icons and the GetIconInfo
 * bitmaps not yet deleted, all through IconTable.
 */
#include "win32/iconsim.h"

#include "icontable.h"

namespace win32::sim {

void addModuleIcon(HMODULE module, UINT resourceId, std::vector<int> sizes) {
    IconTable::instance().declare(module, resourceId, std::move(sizes));
}

std::optional<IconSnapshot> icon(HICON handle) { return IconTable::instance().find(handle); }

std::vector<IconSnapshot> liveIcons() { return IconTable::instance().live(); }

std::size_t liveBitmaps() { return IconTable::instance().bitmapCount(); }

}  // namespace win32::sim
