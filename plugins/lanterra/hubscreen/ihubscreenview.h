#pragma once
// The hub screen inside the hub window: the caption, the tab rail with the other
// plug-ins' tabs, the status bar and the search area. The hub window creates it when the
// window mode is applied after sign-in and shows or hides it as the view switches;
// CHubScreenView is the plug-in's.

#include <memory>
#include <string>

#include "hubscreen/itabpanel.h"
#include "oq/vexaapi.h"
#include "qarn/configservice.h"
#include "win32/types.h"

class IHubScreenView {
public:
    virtual ~IHubScreenView() = default;

    // Creates the hub screen's window from layout element 20115 under the parent (the
    // hub window's inner content panel), hidden and disabled.
    virtual void CreateView(HVEXAWND parent, std::shared_ptr<QarnUnified::ConfigService> config) = 0;
    // Destroys the window; the hub window then lets go of the view.
    virtual void DestroyView() = 0;
    // After the hub is ready: host registration, tab rail, caption buttons, commands,
    // strings and the tab-label subscription.
    virtual void InitView() = 0;
    virtual void UpdateTabRailLayout() = 0;
    // Shows (hides and disables) the window with a frame change.
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    // Focuses and selects the tab at that rail position, when there is one.
    virtual void SelectTabAt(int position) = 0;
    // Selects the tab, giving its button the focus when asked; unknown ids do nothing.
    virtual void SelectTab(DWORD tabId, bool focus) = 0;
    // The tab rail; empty when the hub screen has none.
    virtual std::shared_ptr<ITabPanel> GetTabPanel() const = 0;
    // Another plug-in's pane in the left or right status area, shown by priority (the
    // smallest number wins the left area, compared as signed numbers); for an id that
    // exists only its priority changes.
    virtual void AddStatusBarPane(DWORD paneId, bool rightSide, INT priority) = 0;
    // A status pane with a text and a spinner in the left status area; for an id that
    // exists only its text and spinner change.
    virtual void AddStatusBarStatusPane(DWORD paneId, INT priority, const std::wstring& text,
                                        bool spinnerShown) = 0;
    // Unknown ids do nothing.
    virtual void RemoveStatusBarPane(DWORD paneId) = 0;
    // Hides (shows) the start-conversation button beside the search box while another
    // plug-in shows (leaves) its room-chat tab.
    virtual void OnSwitchRoomChatTab(bool show) = 0;
    // Gives the keyboard focus to the search area (layout item 20208).
    virtual void FocusSearchArea() = 0;
    // Ends the hub screen's registration with its host interface.
    virtual void EndHostRegistration() = 0;
    // Removes every tab of the rail.
    virtual void RemoveAllTabs() = 0;
    // Ends the tab-label subscription when it is still connected.
    virtual void EndTabLabelSubscription() = 0;

    // The window, null until created; the native window of one of its layout items that
    // the host fills (20208 the search area, 26001 its overlay, 22342 the host area at the
    // top of the tab rail, 27027 and 22380 rail slots, 22318 the area above the status
    // bar, 22374 the status-bar area), null when there is none.
    virtual HWND GetWindow() const = 0;
    virtual HWND GetItemWindow(int itemId) const = 0;
    // The hub screen as a window of the window class library, in which its layout items
    // (the rail slots, the coach marks' targets) are found by id; null until created.
    virtual HVEXAWND GetVexaWindow() const = 0;
};
