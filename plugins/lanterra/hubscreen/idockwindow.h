#pragma once
// The docked window: the small window at a screen edge that mirrors the hub's tabs and
// holds a search area of its own. The plug-in object makes one at each login
// notification and destroys it at sign-out and unload. Its body comes with the hub
// screen; until then the plug-in's factory gives none.

#include <string>
#include <vector>

#include "oq/vexaapi.h"
#include "win32/types.h"

class IDockWindow {
public:
    // A button of the docked window's stack: the tab it stands for and its window.
    struct DockButton {
        DWORD tabId = 0;
        HVEXAWND window = nullptr;
    };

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

    // The library window of the top-level window (its hub button 20503, with the badge
    // background 30006 and label 30007); null until created.
    virtual HVEXAWND GetVexaWindow() const = 0;
    // A button for the tab with the picture, at the order's place; nothing when the stack
    // already holds two.
    virtual void AddDockButton(DWORD tabId, const wchar_t* name, UINT pictureId, HINSTANCE pictureModule,
                               INT order) = 0;
    // The badge of the tab's button; tabs without a button do nothing.
    virtual void SetDockButtonBadge(DWORD tabId, INT count) = 0;
    // The button stack, first to last, and the deletion of one of its buttons.
    virtual std::vector<DockButton> GetDockButtons() const = 0;
    virtual void DeleteDockButton(HVEXAWND button) = 0;
    // The search box's rectangle (layout item 20522) that the host's search area covers.
    virtual RECT GetSearchBoxRect() const = 0;
    // Records the dock state "searchBoxFocus".
    virtual void SetSearchBoxFocus(bool focused) = 0;
    // Records the dock state "searchOverlayDisplayed" and resizes the window.
    virtual void OnSearchboxOverlayDisplayed(DWORD overlayFlag) = 0;
};
