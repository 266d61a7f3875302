/*
 * Keeps one handle per id in a map; an id never set reads back as null.
 */
#include "hubwindow/tray/statusicons.h"

#include "win32/icon.h"

StatusIcons::~StatusIcons() {
    for (const auto& [iconId, icon] : m_icons) {
        DestroyIcon(icon);
    }
}

void StatusIcons::Set(int iconId, HICON icon) {
    HICON& kept = m_icons[iconId];
    // Setting the handle already kept must not destroy it, because it stays in the map.
    if (kept != nullptr && kept != icon) {
        DestroyIcon(kept);
    }
    kept = icon;
}

HICON StatusIcons::Get(int iconId) const {
    const auto found = m_icons.find(iconId);
    return found != m_icons.end() ? found->second : nullptr;
}
