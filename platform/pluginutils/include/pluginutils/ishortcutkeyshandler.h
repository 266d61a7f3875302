#pragma once
// The handler of keyboard shortcuts registered with ShortcutKeysListener, implemented
// by their owner and held weakly by the listener. Slots in this order; the destructor is
// not virtual (owners are held by their own shared references).

#include "win32/types.h"

namespace pluginutils {

class IShortcutKeysHandler {
public:
    // The shortcut of that id was pressed while `focus` had the keyboard focus. True
    // stops the listener from offering the key to registrations of lower priority.
    virtual bool OnShortcutKey(HWND focus, int shortcutId) = 0;
    // The key of that shortcut was released. True: as OnShortcutKey.
    virtual bool OnShortcutKeyReleased(int shortcutId) = 0;

protected:
    ~IShortcutKeysHandler() = default;
};

}  // namespace pluginutils
