#pragma once
// The window manager: the windows of the process by name, and the placement (rectangle
// and state) saved for each name, which outlives the window.

#include <memory>
#include <string>

#include "pluginutils/izizurwindowinfo.h"
#include "win32/types.h"

namespace pluginutils {

class IZizur {
public:
    virtual ~IZizur();

    // Puts the window under the name, replacing the window registered under it before;
    // false for an empty name or a null window.
    virtual bool registerWindow(const std::wstring& name, HWND window) = 0;
    // False when no window is registered under the name.
    virtual bool unregisterWindow(const std::wstring& name) = 0;
    // Makes the placement saved under the name ready for the queries below; whether
    // one is saved. (The store here is in memory and always ready.)
    virtual bool loadWindowInfo(const std::wstring& name) = 0;
    // Whether a placement is saved under the name.
    virtual bool hasSavedWindowInfo(const std::wstring& name) = 0;
    // A copy of the placement saved under `name`, or an empty reference when none is.
    // `secondName` and `orientation` (of the display the placement is for) are accepted
    // for callers that pass them and select nothing here: the simulated desktop has one
    // display orientation and the placement is looked up by `name` alone.
    virtual std::shared_ptr<IZizurWindowInfo> getWindowInfo(const std::wstring& name,
                                                            const std::wstring& secondName,
                                                            int orientation) = 0;
};

}  // namespace pluginutils
