#pragma once
// The hub window's keyboard shortcuts (settings menu, tab selection, restore, reading
// the focused window's title) and the actions of its diagnostics and focus hot keys.

class IHubWindowShortcuts {
public:
    virtual ~IHubWindowShortcuts() = default;
    // Registers the shortcuts of the hub window itself with the shortcut listener.
    virtual void RegisterShortcuts() = 0;
    // Registers the tab shortcuts on the hub screen's window, in place of any earlier
    // ones (the hub screen is made again when the window mode switches).
    virtual void RegisterTabShortcuts() = 0;
    // WM_HOTKEY: runs the action of the hot key; false when the key is none of its or
    // does nothing now (the message then goes on unhandled).
    virtual bool OnHotKey(int hotKeyId) = 0;
};
