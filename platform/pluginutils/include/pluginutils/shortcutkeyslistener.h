#pragma once
// Keyboard shortcuts of windows: a key with modifiers that a window (and, if asked, the
// windows inside it) reacts to while it has the keyboard focus. The listener watches
// the UI thread's keystrokes with a keyboard hook (installed with the first
// registration, removed with the last) and hands a matching key press to the handler of
// each matching registration, the highest priority first (of equal ones the earlier
// registered first), until one answers true; the release goes to the same handlers.
// Handlers are held weakly: one that is gone is passed over. UI thread only.

#include <memory>

#include "pluginutils/ishortcutkeyshandler.h"
#include "win32/types.h"

namespace pluginutils {

class ShortcutKeysListener {
public:
    // The listener's modifier codes: kKey is set in every code, the others add the
    // modifier keys that must be held down (exactly these, no others).
    enum Modifier : int {
        kKey = 0x01,
        kShift = 0x02,
        kWin = 0x04,
        kControl = 0x08,
        kAlt = 0x10,
    };

    ShortcutKeysListener() = delete;

    // Registers the key with the modifier code for the window: `includeChildren`, the
    // shortcut counts while the focus lies anywhere inside the window (else only on the
    // window itself; with no focus in this process, the active window counts as having
    // it); `consume`, a matching press and its release go no further (the window with
    // the focus does not see them). Returns the registration's id, above 0; 0 for a
    // window that does not exist or a code without kKey.
    static int RegisterShortcutKey(HWND window, bool includeChildren, bool consume, int priority,
                                   int modifiers, UINT key, std::weak_ptr<IShortcutKeysHandler> handler);
    // Ends a registration; false for an id that is not registered (0 included).
    static bool UnRegisterShortcutKey(int id);
};

}  // namespace pluginutils
