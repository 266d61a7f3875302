/*
 * Passes a placement to the process-wide window store, which answers false for an empty name.
 */
#include "pluginutils/zizurhelpers.h"

#include "windowstore.h"

namespace pluginutils {

bool ZizurHelpers::saveWindowInfo(const std::wstring& name, const RECT& rect,
                                  IZizurWindowInfo::WindowState state) {
    return WindowStore::instance()->save(name, rect, state);
}

}  // namespace pluginutils
