#pragma once
// The presence icons of the notification area, by the presence icon id the host names
// (0 offline ... 6 do not disturb, accessibility variant). The set owns its icons: one
// replaced under the same id, and all of them when the set goes, are destroyed.

#include <map>

#include "win32/types.h"

class StatusIcons {
public:
    StatusIcons() = default;
    ~StatusIcons();
    StatusIcons(const StatusIcons&) = delete;
    StatusIcons& operator=(const StatusIcons&) = delete;

    // Keeps the icon under the id; the icon it replaces is destroyed.
    void Set(int iconId, HICON icon);
    // The icon under the id, or null.
    HICON Get(int iconId) const;

private:
    std::map<int, HICON> m_icons;
};
