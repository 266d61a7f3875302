// TabPanel: selecting a tab, the checks of the buttons and "More", the keyboard's tab
// stop, and what the host and the analytics hear of a selection.

#include "com/bstrholder.h"
#include "com/comptr.h"
#include "host/hubhost.h"
#include "hubscreen/hubscreenmessages.h"
#include "hubscreen/tabrail/normalbuttonitem.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "oq/vexaapp.h"
#include "pluginutils/commandmanager.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace {

constexpr const char* kEndHubSearchBoxCommand = "EndHubSearchBox";
constexpr const wchar_t* kAnalyticsCategory = L"HUB";
constexpr const wchar_t* kTabPressedEvent = L"TAB_BUTTON_PRESSED";
constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
// MarkSelectedButton finds "More" by this control ID, and CreateMoreButton gives its window the
// same number, so the two constants must stay equal.
constexpr int kMoreButtonId = 20856;

// The flags keep size, place and z-order, so the zeros are ignored and only the visibility
// changes.
void ShowWindowIn(HVEXAWND window, bool shown) {
    vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, kKeepPlace | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

OQ::CVexaApp* App() { return OQ::CVexaApp::GetCurrentSession(); }

}  // namespace

// Whatever needs the previous selection runs before the fields are overwritten: the old id is
// saved for the look and the host, and the old contents are hidden while the fields still name
// them. Selecting the current tab again goes through the same steps and ends with its content
// shown.
void TabPanel::SelectTab(NormalButtonItem* item, bool notify) {
    if (item == nullptr) {
        return;
    }
    // "More" loses its check even when the item turns out to have no entry and the selection stays
    // as it was.
    if (const TabEntry* more = MoreEntry(); more != nullptr && more->m_button != nullptr) {
        SetTabChecked(ButtonOf(*more), false);
    }
    const TabEntry* entry = item->GetEntry();
    if (entry == nullptr) {
        return;
    }
    const DWORD oldId = m_currentTabId;
    for (const HVEXAWND content : {m_currentContent, m_currentSecondContent}) {
        if (content != nullptr) {
            MoveFocusFromContent(content);
            ShowWindowIn(content, false);
        }
    }
    // While m_hadSelection is false, as at the first selection, the owner gets no message. Later
    // ones carry 0 for a tab that uses only the second pane and 1 for the others.
    if (m_twoPane && m_hadSelection) {
        vexaSendMessage(m_owner, WM_HUB_SHOW_LEFT_PANEL, entry->m_secondPaneOnly ? 0 : 1, 0);
    }
    m_hadSelection = true;
    m_currentContent = entry->m_content;
    m_currentSecondContent = m_twoPane ? entry->m_secondContent : nullptr;
    m_currentTabId = entry->m_tabId;
    MarkSelectedButton(item->GetWindow());
    // With two panes, the first content of a second-pane-only tab stays hidden, although
    // m_currentContent names it.
    if (m_currentContent != nullptr && !(m_twoPane && entry->m_secondPaneOnly)) {
        ShowWindowIn(m_currentContent, true);
    }
    if (m_currentSecondContent != nullptr) {
        ShowWindowIn(m_currentSecondContent, true);
    }
    UpdateSelectionLook(m_currentTabId, oldId);
    if (notify) {
        NotifyHost(oldId, m_currentTabId);
        if (m_twoPane) {
            pluginutils::CommandManager::instance()->runCommandByName(kEndHubSearchBoxCommand, nullptr);
        }
    }
    if (entry->m_inDock && m_selectionByUser) {
        ReportTabPressed(true);
    }
}

// The old tab is reported before the new one, so the host hears of the deactivation first. A
// runtime without IHubHost means that nobody is told, and the selection still stands.
void TabPanel::NotifyHost(DWORD oldId, DWORD newId) const {
    if (m_runtime == nullptr) {
        return;
    }
    com::ComPtr<IHubHost> host;
    if (FAILED(m_runtime->QueryInterface(IHubHost::iid, host.ReleaseAndGetVoidAddressOf())) || !host) {
        return;
    }
    host->OnTabDeactivated(oldId, m_hubId);
    host->OnTabActivated(newId, m_hubId);
}

// The keyboard focus leaves a content window before it is hidden: to the control the hub
// window names.
void TabPanel::MoveFocusFromContent(HVEXAWND window) const {
    // Focus that is not inside the content window is left where it is.
    if (window == nullptr || vexaIsChild(window, App()->GetFocus()) == FALSE) {
        return;
    }
    HVEXAWND target = nullptr;
    // The answer comes back through the pointer in wParam. SendMessageW returns only after the
    // message is handled, so the local variable outlives its use; if it is still null, the focus
    // does not move.
    SendMessageW(vexaGetHWND(m_hVexaWnd), WM_HUB_GET_FOCUS_TARGET, reinterpret_cast<WPARAM>(&target), 0);
    if (target != nullptr) {
        App()->SetFocus(target);
    }
}

// The old button is deselected before the new one is selected, so that choosing the same tab again
// leaves it selected.
void TabPanel::UpdateSelectionLook(DWORD newId, DWORD oldId) {
    if (const TabEntry* old = FindTab(oldId); old != nullptr && old->m_button != nullptr) {
        ButtonOf(*old)->Deselect();
    }
    if (const TabEntry* more = MoreEntry();
        more != nullptr && more->m_button != nullptr && ButtonOf(*more)->IsSelected()) {
        ButtonOf(*more)->Deselect();
    }
    if (const TabEntry* selected = FindTab(newId); selected != nullptr && selected->m_button != nullptr) {
        ButtonOf(*selected)->Select();
    }
}

HVEXAWND TabPanel::ItemOf(const TabButtonItem* item) const {
    for (HVEXAWND window = GetFirstItem(); window != nullptr; window = GetNextItem(window)) {
        if (ItemOfWindow(window) == item) {
            return window;
        }
    }
    return nullptr;
}

// The state goes to the item's window and also to m_moreButton and the entry of "More", whichever
// item is passed. An item with no window in the rail changes none of them.
void TabPanel::SetTabChecked(TabButtonItem* item, bool checked) {
    const HVEXAWND window = item != nullptr ? ItemOf(item) : nullptr;
    if (window == nullptr) {
        return;
    }
    const int state = checked ? BST_CHECKED : BST_UNCHECKED;
    OQ::CVexaButtonT(window).SetCheck(state);
    m_moreButton.SetCheck(state);
    if (const TabEntry* more = MoreEntry();
        more != nullptr && more->m_button != nullptr && more->m_button->GetWindow() != nullptr) {
        if (checked) {
            ButtonOf(*more)->Select();
        } else {
            ButtonOf(*more)->Deselect();
        }
    }
}

// Tabbing enters the rail at the selected tab, or at "More" while that tab is hidden.
void TabPanel::MarkSelectedButton(HVEXAWND window) {
    const HVEXAWND target = window != nullptr && (vexaGetStyle(window) & WS_VISIBLE) != 0
                                ? window
                                : vexaGetDlgItem(m_hVexaWnd, kMoreButtonId);
    // At most one item keeps the tab stop, because the bit is cleared on the others. A style is
    // written only when that bit really changes.
    for (HVEXAWND item = GetFirstItem(); item != nullptr; item = GetNextItem(item)) {
        const DWORD style = vexaGetStyle(item);
        const DWORD marked = item == target ? style | WS_TABSTOP : style & ~WS_TABSTOP;
        if (marked != style) {
            vexaSetStyle(item, marked);
        }
    }
}

void TabPanel::ReportTabPressed(bool fromHub) {
    if (m_runtime == nullptr) {
        return;
    }
    // The temporary strings live until the whole expression ends, so their pointers stay valid
    // during the call.
    m_runtime->SendAnalyticsEvent(com::Bstr(kAnalyticsCategory).Get(), com::Bstr(kTabPressedEvent).Get(),
                                  {fromHub ? L"Hub" : L"Dock"});
}
