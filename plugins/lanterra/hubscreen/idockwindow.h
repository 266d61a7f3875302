#pragma once
// The docked window: the small window at a screen edge that mirrors the hub's tabs and
// holds a search area of its own. The plug-in object makes one at each login
// notification and destroys it at sign-out and unload (DockWindow, hubscreen/dock/).

#include <string>
#include <vector>

#include "oq/vexaapi.h"
#include "win32/types.h"

class IDockWindow {
public:
    // A button of the docked window's stack: the tab it stands for and its window.
    struct DockButton {
        INT tabId = -1;
        HVEXAWND window = nullptr;
    };

    virtual ~IDockWindow() = default;

    // Sets the name its placement is saved under and creates its window from the
    // layout template, with no parent.
    virtual void Create(const wchar_t* placementName, UINT templateId) = 0;
    // The top-level window, null until created; the search area's window.
    virtual HWND GetWindow() const = 0;
    virtual HWND GetSearchAreaWindow() const = 0;
    // Whether the dock is meant to be on screen (a full-screen window may hide it).
    virtual bool IsShown() const = 0;
    // The show and hide events: the dock is meant to be shown or not, its hot key
    // registered or not, and it shows or hides accordingly.
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Shows it slid out at its saved position without activating it.
    virtual void DisplayWindow() = 0;
    // Acts on "occupyFullScreen" broadcasts; ignores the others.
    virtual void OnFullScreenBroadcast(const std::wstring& message) = 0;

    // The library window of the top-level window (its hub button 20503, with the badge
    // background 30006 and label 30007); null until created.
    virtual HVEXAWND GetVexaWindow() const = 0;
    // A button for the tab with the picture, at the order's place; nothing when the stack
    // already holds two.
    virtual void AddDockButton(INT tabId, const wchar_t* name, UINT pictureId, HINSTANCE pictureModule,
                               INT order) = 0;
    // The badge of the tab's button; tabs without a button do nothing.
    virtual void SetDockButtonBadge(INT tabId, INT count) = 0;
    // The button stack, first to last, and the deletion of one of its buttons.
    virtual std::vector<DockButton> GetDockButtons() const = 0;
    virtual void DeleteDockButton(HVEXAWND button) = 0;
    // Where the host's search box goes in the search area: left and top 0, right the
    // width of the search overlay (20522) less 215, bottom 0.
    virtual RECT GetSearchBoxRect() const = 0;
    // Records the dock state "searchBoxFocus": the dock stays slid out while it is set.
    virtual void SetSearchBoxFocus(bool focused) = 0;
    // Shows or hides the search overlay (20522) and records the dock state
    // "searchOverlayDisplayed".
    virtual void OnSearchboxOverlayDisplayed(bool displayed) = 0;
};
