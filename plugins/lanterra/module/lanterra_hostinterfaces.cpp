// CLanterra, the thin host interfaces: the events of the search boxes in the hub screen
// and the docked window, other plug-ins' status-bar panes, the docked window's buttons,
// and the host's requests to renew the single-sign-on session and to reset the client.
// Each operation checks that its target exists and hands the call on; shared arguments
// are released when the operation returns.

#include "common/comboundary.h"
#include "common/hostlog.h"
#include "hubwindow/hubwindow.h"
#include "module/lanterra.h"

// --- IQuelvoSearchAreaEvents

HRESULT CLanterra::forwardSearchAreaEvent(DWORD, Payload payload) try {
    if (m_runtime != nullptr) {
        m_runtime->SendPayload(payload, nullptr);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::forwardSearchAreaEvent");
}

// The docked window's search box tells the host where the search area goes; every
// search box's focus is tracked for the broadcasts' focus reports.
HRESULT CLanterra::onSearchboxFocus(DWORD areaId, bool focused) try {
    if (areaId == m_dockSearchAreaId && HasValidDockWindow()) {
        const RECT box = m_dockWindow->GetSearchBoxRect();
        if (m_searchAreaHost) {
            m_searchAreaHost->SetSearchBoxRect(m_dockSearchAreaId, box.left, box.top, box.right, box.bottom);
        }
        m_dockWindow->SetSearchBoxFocus(focused);
    }
    if (focused) {
        m_focusedSearchBoxes.insert(areaId);
    } else {
        m_focusedSearchBoxes.erase(areaId);
    }
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::onSearchboxFocus"},
            L"Number of focused search boxes tracked: ", m_focusedSearchBoxes.size());
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onSearchboxFocus");
}

HRESULT CLanterra::onSearchboxOverlayDisplayed(DWORD areaId, DWORD overlayFlag) try {
    if (areaId == m_dockSearchAreaId && HasValidDockWindow()) {
        m_dockWindow->OnSearchboxOverlayDisplayed(overlayFlag != 0);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onSearchboxOverlayDisplayed");
}

HRESULT CLanterra::focusDockSearchBox(DWORD, Payload) try {
    if (HasValidDockWindow() && m_searchAreaHost) {
        m_searchAreaHost->FocusSearchBox(m_dockSearchAreaId, 1);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::focusDockSearchBox");
}

HRESULT CLanterra::onDockSearchboxFocusChanged(DWORD areaId, bool focused) try {
    if (areaId == m_dockSearchAreaId && HasValidDockWindow()) {
        m_dockWindow->SetSearchBoxFocus(focused);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onDockSearchboxFocusChanged");
}

HRESULT CLanterra::setDockSearchFocus() try {
    if (m_dockWindow) {
        m_dockWindow->SetSearchBoxFocus(true);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::setDockSearchFocus");
}

HRESULT CLanterra::clearDockSearchFocus() try {
    if (m_dockWindow) {
        m_dockWindow->SetSearchBoxFocus(false);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::clearDockSearchFocus");
}

// --- IQuelvoStatusbar: only while the hub screen exists. The host's priorities are
// signed numbers in an unsigned field.

HRESULT CLanterra::addStatusBarItem(DWORD, DWORD paneId, DWORD, bool rightSide, DWORD priority) try {
    if (const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen()) {
        hubScreen->AddStatusBarPane(paneId, rightSide, static_cast<INT>(priority));
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addStatusBarItem");
}

HRESULT CLanterra::removeStatusBarItem(DWORD, DWORD paneId) try {
    if (const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen()) {
        hubScreen->RemoveStatusBarPane(paneId);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::removeStatusBarItem");
}

HRESULT CLanterra::addStatusBarStatusItem(DWORD, DWORD paneId, DWORD priority, BSTR text,
                                          bool spinnerShown) try {
    if (const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen()) {
        hubScreen->AddStatusBarStatusPane(paneId, static_cast<INT>(priority),
                                          text == nullptr ? std::wstring() : std::wstring(text),
                                          spinnerShown);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::addStatusBarStatusItem");
}

HRESULT CLanterra::removeStatusBarStatusItem(DWORD hubId, DWORD paneId) try {
    return removeStatusBarItem(hubId, paneId);
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::removeStatusBarStatusItem");
}

// --- IDockToolbarHandler

// The pressed button's tab shows in the hub window, brought back from the notification
// area.
// The dock keeps the host's tab ids as signed numbers; the hub screen as the host's.
void CLanterra::OnDockButtonPressed(INT tabId) {
    if (!HasValidHubWindow()) {
        return;
    }
    if (const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen()) {
        hubScreen->SelectTab(static_cast<DWORD>(tabId), false);
    }
    showHubWindow(m_hubId, 1);
}

void CLanterra::OnDockRestoreHub() {
    if (!HasValidHubWindow()) {
        return;
    }
    if (const std::shared_ptr<IHubScreenView> hubScreen = ExistingHubScreen()) {
        hubScreen->SelectTabAt(0);
    }
    static_cast<CTrayIconImpl<CHubWindow>&>(*m_hubWindow).RestoreFromTray();
}

// --- IQuelvoLogin, IQuelvoResetEvent

HRESULT CLanterra::renewSSOSession() try {
    if (m_lifecycleController) {
        m_lifecycleController->RenewSSOSessionRequested();
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::renewSSOSession");
}

// The reset runs at the next sign-in screen; the sign-out comes first, also without a
// life cycle.
HRESULT CLanterra::onResetRequested() try {
    if (m_lifecycleController) {
        m_lifecycleController->SetResetPending(true);
    }
    if (m_hubWindow) {
        m_hubWindow->OnSignOut();
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onResetRequested");
}
