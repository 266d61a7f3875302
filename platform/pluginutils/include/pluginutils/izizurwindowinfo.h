#pragma once
// What the window manager keeps for one window: its rectangle and its state.

#include <cstdint>

#include "win32/types.h"

namespace pluginutils {

class IZizurWindowInfo {
public:
    enum WindowState : std::int32_t { CLOSED = 0, RESTORED = 1, MINIMIZED = 2, MAXIMIZED = 3 };

    virtual ~IZizurWindowInfo();
    // The window's rectangle in screen coordinates.
    virtual RECT getWindowRect() const = 0;
    virtual WindowState getWindowState() const = 0;
};

}  // namespace pluginutils
