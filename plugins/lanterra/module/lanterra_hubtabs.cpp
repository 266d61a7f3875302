// CLanterra, the hub interface's tabs: added to the hub screen's rail and the docked
// window, removed, selected and decorated, the switch to the hub view once the tabs are
// ready, and another plug-in's window placed into the hub screen.

#include "com/bstr.h"
#include "common/comboundary.h"
#include "common/hostlog.h"
#include "hubwindow/hubwindow.h"
#include "module/lanterra.h"
#include "oq/vexamessages.h"

namespace {

constexpr int kTextIcon = 24001;
constexpr int kHostArea = 22342;
// Size, position and z-order are all left alone by these flags, so the zeros passed along with
// them are ignored and only the visibility changes.
constexpr UINT kShowInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr UINT kHideInPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW;

// A null BSTR is a valid empty string in COM, but building a std::wstring from a null pointer is
// undefined, so null is turned into an empty text first.
std::wstring TextOf(BSTR text) { return text == nullptr ? std::wstring() : std::wstring(text); }

// Sends a text message of the window library to the button's windows that exist.
void SendToButtonWindows(const ITabButtonItem& button, UINT message, BSTR text) {
    // A button may have one window or two; a missing one comes back as null and is skipped.
    for (const HVEXAWND window : {button.GetWindow(), button.GetSecondWindow()}) {
        if (window != nullptr) {
            vexaSendMessage(window, message, 0, reinterpret_cast<LPARAM>(text));
        }
    }
}

}  // namespace

// Gives the hub screen only when the hub window is valid and the screen already has a window of
// its own, so callers need a single null test. The returned shared pointer keeps the view object
// alive for the rest of the call.
std::shared_ptr<IHubScreenView> CLanterra::ExistingHubScreen() const {
    if (!HasValidHubWindow()) {
        return nullptr;
    }
    const std::shared_ptr<IHubScreenView>& hubScreen = m_hubWindow->GetHubScreen();
    return hubScreen && hubScreen->GetWindow() != nullptr ? hubScreen : nullptr;
}

// Accepts a null hub screen, so the result of ExistingHubScreen can be passed in unchecked. The
// entry comes back as a raw pointer while the local hold on the rail ends here: use it within the
// call and do not store it.
TabEntry* CLanterra::FindTab(const std::shared_ptr<IHubScreenView>& hubScreen, DWORD tabId) const {
    const std::shared_ptr<ITabPanel> rail = hubScreen ? hubScreen->GetTabPanel() : nullptr;
    return rail ? rail->FindTab(tabId) : nullptr;
}

// The two texts are the callee's: they are freed on every path. The tab goes into the
// rail only when the host can take its content windows, so a refused call leaves no
// half-added tab behind.
HRESULT CLanterra::addHubTab(DWORD hubId, DWORD, DWORD tabId, DWORD, BSTR name, BSTR iconAddress,
                             UINT pictureId, UINT dockPictureId, HINSTANCE pictureModule, BOOL iconFlag,
                             INT order, BOOL placeholder) try {
    const com::Bstr ownedName = com::Bstr::Adopt(name);
    const com::Bstr ownedIconAddress = com::Bstr::Adopt(iconAddress);
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    // The docked window is required even when dockPictureId is 0 and no dock button would be made.
    if (!hubScreen || !HasValidDockWindow() || !m_hubHost) {
        return E_FAIL;
    }
    HWND content = nullptr;
    HWND secondContent = nullptr;
    // Both handles start as null and are filled by AddTab. With no rail, or when AddTab gives no
    // window, content stays null, and that one test below covers both failures.
    if (const std::shared_ptr<ITabPanel> rail = hubScreen->GetTabPanel()) {
        rail->AddTab(ownedName.Get(), tabId, ownedIconAddress.Get(), pictureId, pictureModule, iconFlag,
                     &content, order, dockPictureId != 0, placeholder, &secondContent);
    }
    if (content == nullptr) {
        HostLog({m_runtime, LogLevel::Error, "CLanterra::addHubTab"}, L"Error adding new tab: ",
                TextOf(ownedName.Get()));
        return E_FAIL;
    }
    // A dockPictureId of 0 means a tab in the rail only; AddTab was told the same through its
    // dockPictureId != 0 argument. The order value is shared, so rail and dock get the same one.
    if (dockPictureId != 0) {
        m_dockWindow->AddDockButton(static_cast<INT>(tabId), ownedName.Get(), dockPictureId, pictureModule,
                                    order);
    }
    // The host hears of the tab last, when the rail entry and any dock button have been asked for.
    // secondContent is not checked and may still be null here.
    m_hubHost->TabCreated(tabId, hubId, content, secondContent);
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addHubTab");
}

// The first tab is selected before the removal, so that the selection never rests on a
// removed tab; when the first tab is the one removed, the next one is selected instead.
HRESULT CLanterra::removeHubTab(DWORD, DWORD tabId) try {
    // A missing hub screen is no failure here, unlike in addHubTab: the rail part is skipped and
    // the dock button is still removed.
    const std::shared_ptr<IHubScreenView> hubScreen = m_hubWindow ? m_hubWindow->GetHubScreen() : nullptr;
    if (hubScreen && hubScreen->GetWindow() != nullptr) {
        hubScreen->SelectTabAt(0);
        if (const std::shared_ptr<ITabPanel> rail = hubScreen->GetTabPanel()) {
            // Must be read after the first tab was selected and before the removal. With tabs 7,
            // 8, 9, removing 8 selects 7 and finds 7 != 8, so 7 stays selected. Removing 7 finds a
            // match, and once 7 is gone index 0 is tab 8, which is selected next.
            const bool removesSelected = rail->GetSelectedTabId() == tabId;
            rail->RemoveTab(tabId);
            if (removesSelected) {
                hubScreen->SelectTabAt(0);
            }
        }
    }
    if (!HasValidDockWindow()) {
        return S_OK;
    }
    for (const IDockWindow::DockButton& button : m_dockWindow->GetDockButtons()) {
        if (button.tabId == static_cast<INT>(tabId)) {
            // The loop has to end right after the deletion, since deleting a button may change the
            // list being walked.
            m_dockWindow->DeleteDockButton(button.window);
            break;
        }
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::removeHubTab");
}

HRESULT CLanterra::selectHubTab(DWORD, DWORD tabId, BOOL focus, bool ignoreIfHubActive) try {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::selectHubTab"}, L"selectHubTab received TID: ", tabId);
    const bool active = m_hubWindow && m_hubWindow->getIsActive();
    // A dropped request still answers S_OK, so the caller cannot tell it from a selection that was
    // made. Without a hub window the hub counts as not active and the request goes on, to end at
    // the missing hub screen.
    if (ignoreIfHubActive && active) {
        HostLog({m_runtime, LogLevel::Trace, "CLanterra::selectHubTab"}, L"Ignoring selectHubTab() for TID: ",
                tabId, L". ignoreIfHubActive is: ", ignoreIfHubActive, L". isActive: ", active);
        return S_OK;
    }
    const std::shared_ptr<IHubScreenView> hubScreen = m_hubWindow ? m_hubWindow->GetHubScreen() : nullptr;
    if (hubScreen && hubScreen->GetWindow() != nullptr) {
        hubScreen->SelectTab(tabId, focus != FALSE);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::selectHubTab");
}

HRESULT CLanterra::setTabReady(DWORD, DWORD) try {
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::setTabReady"}, L"setTabReady received.");
    // Both ids are ignored: a call for one tab marks the tabs as ready as a whole. The flag is set
    // before the switch, so whatever the switch runs already sees it.
    m_tabsReady = true;
    switchPluginToHubView();
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setTabReady");
}

HRESULT CLanterra::setHubTabBadge(DWORD, DWORD tabId, INT count) try {
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    if (!hubScreen) {
        return E_FAIL;
    }
    const std::shared_ptr<ITabPanel> rail = hubScreen->GetTabPanel();
    TabEntry* tab = rail && rail->GetWindow() != nullptr ? rail->FindTab(tabId) : nullptr;
    // An unknown tab is not an error; the docked window below still gets the count.
    if (tab != nullptr && tab->m_button != nullptr) {
        tab->m_button->SetBadge(count);
        tab->m_badgeCount = count;
        // A button without the visible style cannot show its own badge, so the rail's "more" badge
        // is brought up to date instead. The count is stored in the entry before that.
        if ((vexaGetStyle(tab->m_button->GetWindow()) & WS_VISIBLE) == 0) {
            rail->UpdateMoreBadge();
        }
    }
    if (HasValidDockWindow()) {
        m_dockWindow->SetDockButtonBadge(static_cast<INT>(tabId), count);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setHubTabBadge");
}

// A text shows in the button's text icon; the empty text hides it.
HRESULT CLanterra::setHubTabText(DWORD, DWORD tabId, BSTR text) try {
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    if (!hubScreen) {
        return E_FAIL;
    }
    const std::shared_ptr<ITabPanel> rail = hubScreen->GetTabPanel();
    const TabEntry* tab = rail && rail->GetWindow() != nullptr ? rail->FindTab(tabId) : nullptr;
    // Null and empty differ: null leaves the text icon as it is, while an empty text hides it.
    // SysStringLen gives 0 for both, so null has to be sorted out before the length test.
    if (tab == nullptr || tab->m_button == nullptr || text == nullptr) {
        return S_OK;
    }
    const HVEXAWND textIcon = vexaGetDlgItem(tab->m_button->GetWindow(), kTextIcon);
    if (SysStringLen(text) == 0) {
        vexaSetWindowPos(textIcon, nullptr, 0, 0, 0, 0, kHideInPlace);
        return S_OK;
    }
    vexaSetWindowPos(textIcon, nullptr, 0, 0, 0, 0, kShowInPlace);
    vexaSendMessage(textIcon, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    // The placement depends on whether the button's label is shown, and is done again after each
    // new text.
    tab->m_button->PositionTextIcon(tab->m_button->IsLabelShown());
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setHubTabText");
}

HRESULT CLanterra::setHubTabIcon(DWORD, DWORD tabId, BSTR hint, BSTR iconAddress, UINT pictureId,
                                 HINSTANCE pictureModule) try {
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    // No separate test of hubScreen is needed: FindTab returns null for a null screen or rail, so
    // a tab found here means that both were there. The GetTabPanel call further down relies on
    // this.
    const TabEntry* tab = FindTab(hubScreen, tabId);
    if (tab == nullptr || tab->m_button == nullptr) {
        return S_OK;
    }
    // A null hint keeps the present one; an empty hint is sent on. The icon is set in either case.
    if (hint != nullptr) {
        SendToButtonWindows(*tab->m_button, VEXAM_SETHINT, hint);
    }
    hubScreen->GetTabPanel()->SetTabIcon(tab->m_button->GetWindow(), iconAddress, pictureId, pictureModule,
                                         true);
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setHubTabIcon");
}

HRESULT CLanterra::sendHubTabMessage(DWORD, DWORD tabId, BSTR accessibleText) try {
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    // Without a hub screen the call ends here with S_OK, so the dock button's text is not changed
    // either.
    if (!hubScreen) {
        return S_OK;
    }
    if (const TabEntry* tab = FindTab(hubScreen, tabId); tab != nullptr && tab->m_button != nullptr) {
        SendToButtonWindows(*tab->m_button, VEXAM_SETACCTEXT, accessibleText);
    }
    if (!HasValidDockWindow()) {
        return S_OK;
    }
    for (const IDockWindow::DockButton& button : m_dockWindow->GetDockButtons()) {
        if (button.tabId == static_cast<INT>(tabId)) {
            vexaSendMessage(button.window, VEXAM_SETACCTEXT, 0, reinterpret_cast<LPARAM>(accessibleText));
            break;
        }
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::sendHubTabMessage");
}

// The window goes into the host area at the top of the tab rail.
HRESULT CLanterra::placeHubContent(DWORD hubId, HWND window) try {
    const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen();
    if (!hubScreen || !m_hubHost) {
        return E_FAIL;
    }
    const HWND hostArea = hubScreen->GetItemWindow(kHostArea);
    // The host area is shown only after the host has taken the window, so a failed placement does
    // not bring up an empty area. The host's own result goes back to the caller unchanged.
    const HRESULT result = m_hubHost->PlaceContent(window, hubId, hostArea);
    if (SUCCEEDED(result)) {
        SetWindowPos(hostArea, nullptr, 0, 0, 0, 0, kShowInPlace);
    }
    return result;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::placeHubContent");
}
