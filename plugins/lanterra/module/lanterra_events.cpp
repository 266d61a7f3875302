// CLanterra: the named local events that the host passes back, the broadcast messages,
// the UI actions of other plug-ins and two small slots.

#include "common/comboundary.h"
#include "common/globalconstants.h"
#include "common/hostlog.h"
#include "host/quelvoselectioncontextstruct.h"
#include "hubwindow/hubwindow.h"
#include "hubwindow/tray/foregroundwindow.h"
#include "lifecycle/lifecyclecontrolleradapter.h"
#include "module/lanterra.h"
#include "module/lasttaskbarbadgenumber.h"
#include "module/searchboxfocusreport.h"
#include "plekcoreutils/stringutils.h"
#include "pluginutils/ftemanager.h"
#include "quelvoutils/secureerasestring.h"
#include "secure/securestring.h"

namespace {

constexpr std::wstring_view kRestoreHubView = L"RESTORE_HUB_VIEW";
constexpr std::wstring_view kClickToCallWithEdit = L"CLICK_TO_CALL_WITH_EDIT";
constexpr std::wstring_view kFocusSearchBoxUsingDock = L"FOCUS_SEARCHBOX_USE_DOCKED_WINDOW_IF_MINIMIZED";
constexpr std::wstring_view kFocusSearchBox = L"FOCUS_SEARCHBOX";

std::wstring_view View(BSTR text) { return text == nullptr ? std::wstring_view() : std::wstring_view(text); }

// The secure text of the item's "URISchemeContent", its "/" separators dropped, as a
// plain wide text that the caller erases.
std::wstring UriSchemeDigits(const QuelvoSelectionItem* item) {
    if (item == nullptr) {
        return {};
    }
    const auto entry = item->sharedMap.find(com::Bstr(CommandArguments::URISchemeContent));
    if (entry == item->sharedMap.end() || !entry->second) {
        return {};
    }
    qarn::SecureBuffer clear;
    static_cast<const qarn::SecureString*>(entry->second.get())->get(clear);
    std::wstring digits = PlekCoreUtils::toWideString(clear.c_str() == nullptr ? "" : clear.c_str());
    std::erase(digits, L'/');
    return digits;
}

}  // namespace

// Before initPlugin made the hub window, and after unload destroyed it, the only event
// that counts is the end of the life cycle.
HRESULT CLanterra::processLocalEvent(BSTR name, LONG value1, LONG value2) try {
    if (!m_hubWindow) {
        if (LocalEventNames::Matches(name, LocalEventNames::shutDownEventName) && m_runtime != nullptr) {
            HostLog({m_runtime, LogLevel::Info, "CLanterra::processLocalEvent"},
                    L"Telling runtime that we are ready to be cleaned up.");
            m_runtime->ReadyForCleanup();
        }
        return S_OK;
    }
    if (!ProcessHubEvent(name, value1, value2)) {
        ProcessSignInEvent(name);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::processLocalEvent");
}

// The hub window's, the docked window's and the client's own events.
bool CLanterra::ProcessHubEvent(BSTR name, LONG value1, LONG value2) {
    using namespace LocalEventNames;
    if (Matches(name, DestroyAboutDialogEvent)) {
        m_hubWindow->DestroyAboutDialog();
    } else if (Matches(name, DestroyChangePasswordDialogEvent)) {
        m_hubWindow->DestroyChangePasswordDialog();
    } else if (Matches(name, RestoreHubWindowEventName)) {
        m_hubWindow->RestoreHubWindowSize();
    } else if (Matches(name, hideDockedWindowEvent)) {
        if (HasValidDockWindow()) {
            m_dockWindow->Hide();
        }
    } else if (Matches(name, showDockedWindowEvent)) {
        if (HasValidDockWindow()) {
            m_dockWindow->Show();
        }
    } else if (Matches(name, SetHubVisibilityStateEvent)) {
        showHubWindow(static_cast<DWORD>(value1), value2);
    } else if (Matches(name, OnPowerDownEvent)) {
        OnSystemShutDown();
    } else {
        return false;
    }
    return true;
}

// The events of the sign-in life cycle. The controller's steps need the controller.
bool CLanterra::ProcessSignInEvent(BSTR name) {
    using namespace LocalEventNames;
    if (Matches(name, OnSystemStartFailedEvent)) {
        OnStartFailure();
    } else if (Matches(name, OnSystemLoginFailedEvent)) {
        OnSystemLoginFailed();
    } else if (Matches(name, OnLoginAttemptedEvent)) {
        OnLoginAttempted();
    } else if (Matches(name, onSingleSignOnBrowserDisplayedEvent)) {
        m_hubWindow->UpdateResetMenuItem(false);
        m_hubWindow->ShowCancelBrowserItem(true);
    } else if (Matches(name, onSingleSignOnBrowserHiddenEvent)) {
        m_hubWindow->ShowCancelBrowserItem(false);
    } else if (Matches(name, onSSOBrowserCancelEvent)) {
        if (m_lifecycleController) {
            m_lifecycleController->CancelSingleSignOn();
        }
        m_hubWindow->UpdateResetMenuItem(true);
    } else if (Matches(name, onResetQuelvoRequestedEvent)) {
        if (m_lifecycleController) {
            m_lifecycleController->OnResetQuelvoRequested();
        }
    } else if (Matches(name, onSystemTrayHubActivate)) {
        addBadgeToTaskbarIcon(m_hubId, 0, 0, 0);
    } else {
        return false;
    }
    return true;
}

void CLanterra::OnSystemShutDown() {
    HostLog({m_runtime, LogLevel::Info, "CLanterra::OnSystemShutDown"},
            L"Shutting down Quelvo in response to a Windows event.");
    m_hubWindow->ExitApplication();
}

void CLanterra::OnSystemLoginFailed() {
    m_hubWindow->RestoreAndFlash();
    m_hubWindow->SetSignInState(SignedOut);
}

void CLanterra::OnLoginAttempted() {
    m_hubWindow->UpdateResetMenuItem(false);
    m_hubWindow->SetSignInState(Connecting);
}

// Every broadcast also reaches the docked window, which acts on the full-screen notices.
HRESULT CLanterra::onBroadcastMessageReceived(BSTR message) try {
    const std::wstring_view text = View(message);
    if (const std::optional<SearchBoxFocusReport> report = ParseSearchBoxFocusReport(text)) {
        OnSearchBoxFocusReport(report->searchBoxId, report->focused);
    } else if (text == kRestoreHubView) {
        showHubWindow(m_hubId, 1);
    }
    if (HasValidDockWindow()) {
        m_dockWindow->OnFullScreenBroadcast(std::wstring(text));
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::onBroadcastMessageReceived");
}

void CLanterra::OnSearchBoxFocusReport(DWORD searchBoxId, bool focused) {
    if (focused) {
        m_focusedSearchBoxes.insert(searchBoxId);
    } else {
        m_focusedSearchBoxes.erase(searchBoxId);
    }
    HostLog({m_runtime, LogLevel::Trace, "CLanterra::onBroadcastMessageReceived"},
            L"Number of focused search boxes tracked: ", m_focusedSearchBoxes.size());
}

// The context is the callee's: it is released on return, whatever the action.
HRESULT CLanterra::runUiAction(Payload context, BSTR action, bool* handled) try {
    bool ignored = false;
    bool& isHandled = handled != nullptr ? *handled : ignored;
    isHandled = false;
    const std::wstring_view name = View(action);
    if (action == nullptr) {
        return S_OK;
    }
    if (name == kClickToCallWithEdit) {
        isHandled = true;
        PopulateHubSearchBox(context);
    } else if (name == kFocusSearchBoxUsingDock) {
        isHandled = true;
        FocusSearchBoxUsingDock();
    } else if (name == kFocusSearchBox) {
        isHandled = true;
        FocusHubSearchBox();
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::runUiAction");
}

// The number to call goes into the hub's search box without its separators; the plain
// copy is erased once the context holds it.
void CLanterra::PopulateHubSearchBox(const Payload& context) {
    if (!context) {
        return;
    }
    const QuelvoSelectionItem* item =
        context->items.empty() ? context->primaryItem.get() : context->items.front().get();
    std::wstring digits = UriSchemeDigits(item);
    context->SetProperty(CommandArguments::PopulateString, digits.c_str());
    quelvoutils::secureEraseString(digits);
    if (m_searchAreaHost) {
        m_searchAreaHost->PopulateSearchBox(m_hubSearchAreaId, context);
    }
    showHubWindow(m_hubId, 1);
}

// While no search box has the focus, a shown docked window takes it; otherwise the hub.
void CLanterra::FocusSearchBoxUsingDock() {
    if (!m_focusedSearchBoxes.empty()) {
        return;
    }
    if (!m_dockWindow || !m_dockWindow->IsShown()) {
        FocusHubSearchBox();
        return;
    }
    if (!HasValidDockWindow() || !BringWindowToFront(m_dockWindow->GetWindow())) {
        return;
    }
    m_dockWindow->DisplayWindow();
    if (m_searchAreaHost) {
        m_searchAreaHost->FocusSearchBox(m_dockSearchAreaId, 1);
    }
}

void CLanterra::FocusHubSearchBox() {
    showHubWindow(m_hubId, 1);
    if (m_searchAreaHost) {
        m_searchAreaHost->FocusSearchBox(m_hubSearchAreaId, 1);
    }
}

// Closes the coach mark of the first-run tour that shows now; the answer is E_NOTIMPL in
// every case.
HRESULT CLanterra::closeFteWindow(DWORD) try {
    pluginutils::FTEManager::Instance()->CloseFteWindow();
    return E_NOTIMPL;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::closeFteWindow");
}

// While the hub is hidden in the notification area the next badge starts from nothing.
HRESULT CLanterra::resetTaskbarBadgeCount(DWORD) try {
    if (m_hubWindow && m_hubWindow->IsHiddenInTray()) {
        SetLastTaskbarBadgeNumber(0);
    }
    return S_OK;
} catch (...) {
    return ComBoundary(m_runtime, "CLanterra::resetTaskbarBadgeCount");
}

bool CLanterra::HasValidHubWindow() const { return m_hubWindow && m_hubWindow->IsWindow() != FALSE; }

bool CLanterra::HasValidDockWindow() const {
    return m_dockWindow && IsWindow(m_dockWindow->GetWindow()) != FALSE;
}
