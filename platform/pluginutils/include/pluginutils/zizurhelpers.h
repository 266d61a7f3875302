#pragma once
// Helpers over the process's window manager.

#include <string>

#include "pluginutils/izizurwindowinfo.h"
#include "win32/types.h"

namespace pluginutils {

class ZizurHelpers {
public:
    ZizurHelpers() = delete;

    // Saves the rectangle (screen coordinates) and the state under the name, replacing
    // what was saved before; false for an empty name.
    static bool saveWindowInfo(const std::wstring& name, const RECT& rect,
                               IZizurWindowInfo::WindowState state);
    // Moves `rectangle`, keeping its size, so that its middle is the middle of `parent`;
    // an odd pixel left over goes to the right and the bottom.
    static void centerRectangle(const RECT& parent, RECT& rectangle);
};

}  // namespace pluginutils
