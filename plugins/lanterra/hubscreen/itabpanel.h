#pragma once
// The hub screen's tab rail: the other plug-ins' tabs, each with a button and the
// content windows that the host fills. The hub screen makes it with its window and
// selects tabs through it; the plug-in object adds, removes and decorates tabs through
// it (TabPanel, hubscreen/tabrail/).

#include <functional>
#include <memory>
#include <string>

#include "host/pluginruntime.h"
#include "hubscreen/itabbuttonitem.h"
#include "oq/vexaapi.h"
#include "qarn/configservice.h"
#include "win32/types.h"

// A tab's record in the rail, and the record of the "More" button (under its own id).
struct TabEntry {
    // The tab's text as it was added (string 221 for an empty one).
    std::wstring m_name;
    // The content windows inside the hub screen that the host fills: the first, and the
    // second in the right panel of the wide layout; null when not made.
    HVEXAWND m_content = nullptr;
    HVEXAWND m_secondContent = nullptr;
    // The tab's button (not owned: the window class library frees it with its window).
    ITabButtonItem* m_button = nullptr;
    DWORD m_tabId = 0;
    // The tab also has a button in the docked window: its presses are reported.
    bool m_inDock = false;
    // The host gave no icon address.
    bool m_noIcon = false;
    // In the wide layout the tab lives in the right panel alone.
    bool m_secondPaneOnly = false;
    // The badge number last set.
    INT m_badgeCount = 0;
};

class ITabPanel {
public:
    virtual ~ITabPanel() = default;

    // Once the hub is ready: the "More" button and the label and theme subscriptions;
    // `twoPane` for the wide layout, whose tabs get a second content window.
    virtual void Create(bool twoPane) = 0;
    // The rail's window; null until made.
    virtual HVEXAWND GetWindow() const = 0;
    // Shows the buttons that fit the rail's height and "More" for the rest.
    virtual void UpdateLayout() = 0;
    // The id of the selected tab.
    virtual DWORD GetSelectedTabId() const = 0;
    // The record of the tab, or null when the rail does not hold it.
    virtual TabEntry* FindTab(DWORD tabId) = 0;
    // The button window of the item at that position of the rail, first 0; null when
    // there is none.
    virtual HVEXAWND GetButtonAt(int position) const = 0;
    // Whether the selections that follow count as the user's (reported as presses).
    virtual void SetSelectionByUser(bool byUser) = 0;
    // Reports a press of a tab that has a dock button: from the hub (true) or the docked
    // window.
    virtual void ReportTabPressed(bool fromHub) = 0;
    // Adds a button for the tab and makes its content windows (an empty name gives
    // string 221, an empty icon address the built-in picture); `secondPaneOnly` puts the
    // tab in the wide layout's right panel alone, `order` its place (negative: after the
    // tabs with one). No content window comes back when the rail has no window or already
    // holds the tab id.
    virtual void AddTab(const wchar_t* name, DWORD tabId, const wchar_t* iconAddress, UINT pictureId,
                        HINSTANCE pictureModule, BOOL iconFlag, HWND* content, INT order, bool onDock,
                        BOOL secondPaneOnly, HWND* secondContent) = 0;
    // Removes the tab and lays the rail out again.
    virtual void RemoveTab(DWORD tabId) = 0;
    // Removes every tab, "More" and the subscriptions, until Create runs again.
    virtual void RemoveAllTabs() = 0;
    // Shows the built-in picture at once, then the icon of the address.
    virtual void SetTabIcon(HVEXAWND button, const wchar_t* iconAddress, UINT pictureId,
                            HINSTANCE pictureModule, bool flag) = 0;
    // The "More" button's badge becomes the sum of the hidden tabs' badges.
    virtual void UpdateMoreBadge() = 0;
};

// What the hub screen makes its rail with: its own window (the owner of the content
// windows), the scroll box the rail takes over, the host runtime (not owned, may be
// null), the hub id and the configuration service.
struct TabPanelInputs {
    HVEXAWND owner = nullptr;
    HVEXAWND scrollBox = nullptr;
    IPluginRuntime* runtime = nullptr;
    DWORD hubId = 0;
    std::shared_ptr<QarnUnified::ConfigService> config;
};

// Makes the rail; an empty maker, or an empty result, leaves the hub screen without one.
using TabPanelMaker = std::function<std::shared_ptr<ITabPanel>(const TabPanelInputs&)>;
