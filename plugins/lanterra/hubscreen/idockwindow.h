#pragma once
// The docked window: the small window at a screen edge that mirrors the hub's tabs and
// holds a search area of its own. The plug-in object makes one at each login
// notification and destroys it at sign-out and unload. Its body comes with the hub
// screen; until then the plug-in's factory gives none.

#include <string>

#include "win32/types.h"

class IDockWindow {
public:
    virtual ~IDockWindow() = default;

    // Sets the name its placement is saved under and creates its window from the
    // layout template, with no parent.
    virtual void Create(const wchar_t* placementName, UINT templateId) = 0;
    // The top-level window, null until created; the search area's window.
    virtual HWND GetWindow() const = 0;
    virtual HWND GetSearchAreaWindow() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Shows it at its configured position without activating it.
    virtual void DisplayWindow() = 0;
    // Acts on "occupyFullScreen" broadcasts; ignores the others.
    virtual void OnFullScreenBroadcast(const std::wstring& message) = 0;
};
