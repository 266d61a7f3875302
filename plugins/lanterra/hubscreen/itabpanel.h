#pragma once
// The hub screen's tab rail: the other plug-ins' tabs, each with a button and the
// content windows that the host fills. The plug-in object adds, removes and decorates
// tabs through it. Its body comes with the hub screen.

#include <memory>

#include "hubscreen/itabbuttonitem.h"
#include "oq/vexaapi.h"
#include "win32/types.h"

// A tab's record in the rail.
struct TabEntry {
    ITabButtonItem* button = nullptr;  // not owned; null for a tab without a button
    INT badgeCount = 0;                // the badge last set
};

class ITabPanel {
public:
    virtual ~ITabPanel() = default;

    // The rail's window; null until made.
    virtual HVEXAWND GetWindow() const = 0;
    // The id of the selected tab.
    virtual DWORD GetSelectedTabId() const = 0;
    // The record of the tab, or null when the rail does not hold it.
    virtual TabEntry* FindTab(DWORD tabId) = 0;
    // Adds a button for the tab and makes its content windows (an empty name gives
    // string 221, an empty icon address the built-in picture). No content window comes
    // back when the rail has no window or already holds the tab id.
    virtual void AddTab(const wchar_t* name, DWORD tabId, const wchar_t* iconAddress, UINT pictureId,
                        HINSTANCE pictureModule, BOOL iconFlag, HWND* content, INT order, bool onDock,
                        BOOL placeholder, HWND* secondContent) = 0;
    // Removes the tab and lays the rail out again.
    virtual void RemoveTab(DWORD tabId) = 0;
    // Shows the built-in picture at once, then the icon of the address.
    virtual void SetTabIcon(HVEXAWND button, const wchar_t* iconAddress, UINT pictureId,
                            HINSTANCE pictureModule, bool flag) = 0;
    // The "More" button's badge becomes the sum of the hidden tabs' badges.
    virtual void UpdateMoreBadge() = 0;
};
