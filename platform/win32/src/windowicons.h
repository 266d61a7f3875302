#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "win32/types.h"

namespace win32 {

// The two icons of each window (ICON_SMALL and ICON_BIG), which the default procedure
// keeps for WM_SETICON and gives back for WM_GETICON.
class WindowIcons {
public:
    static WindowIcons& instance();

    // Keeps the icon and gives the one it replaces (null when none).
    HICON set(HWND window, WPARAM which, HICON icon);
    HICON get(HWND window, WPARAM which) const;
    void reset();

private:
    WindowIcons() = default;

    mutable std::mutex m_mutex;
    std::map<std::pair<HWND, WPARAM>, HICON> m_icons;
};

}  // namespace win32
