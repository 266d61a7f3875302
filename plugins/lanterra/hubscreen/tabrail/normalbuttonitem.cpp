/*
 * Turns check and key messages on a tab button into actions on the panel. A check selects the
 * button's tab, and m_checked remembers the state so that only a change to checked is traced.
 * Enter and space put the focus into the tab's content, and an arrow that meets "More" moves focus
 * and check there. The `handled` flag carries the outcome back: FALSE leaves the key to the
 * library, which is how arrows between neighbouring tab buttons work.
 */
#include "hubscreen/tabrail/normalbuttonitem.h"

#include "common/hostlog.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "oq/vexaapp.h"
#include "pluginutils/commandmanager.h"
#include "signin/viewactiontrace.h"
#include "win32/input.h"
#include "win32/messages.h"

namespace {

constexpr const char* kMeetingPanelFocusCommand = "MeetingPanelFocusCommand";
constexpr UINT kMoreButtonId = 20856;
constexpr const wchar_t* kPushButtonClass = L"pushbutton";

OQ::CVexaApp* App() { return OQ::CVexaApp::GetCurrentSession(); }

// The next shown sibling before (up) or after the window, or null.
HVEXAWND NextShownSibling(HVEXAWND window, bool up) {
    for (HVEXAWND sibling = vexaGetWindow(window, up ? VEXAGW_HWNDPREV : VEXAGW_HWNDNEXT); sibling != nullptr;
         sibling = vexaGetWindow(sibling, up ? VEXAGW_HWNDPREV : VEXAGW_HWNDNEXT)) {
        if ((vexaGetStyle(sibling) & WS_VISIBLE) != 0) {
            return sibling;
        }
    }
    return nullptr;
}

// The focus into the content window, onward to its first control.
void EnterContent(HVEXAWND content) {
    App()->SetFocus(content);
    vexaSendMessage(content, WM_KEYDOWN, VK_TAB, 0);
}

}  // namespace

BOOL NormalButtonItem::ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                                            DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    BOOL handled = FALSE;
    switch (message) {
        case BM_SETCHECK:
            OnCheckedChanged(message, wParam, lParam, handled);
            result = 0;
            // The message stays unhandled whatever OnCheckedChanged did, so that the button itself
            // still takes on its new check state.
            return FALSE;
        case WM_KEYDOWN:
            OnKeyDown(message, wParam, handled);
            result = 0;
            return handled;
        default:
            return TabButtonItem::ProcessWindowMessage(window, message, wParam, lParam, result, msgMapId);
    }
}

void NormalButtonItem::OnCheckedChanged(UINT, WPARAM state, LPARAM lParam, BOOL& handled) {
    handled = FALSE;
    // Losing the check only clears the memory; the panel hears of it through the button that gains
    // the check.
    if (state == BST_UNCHECKED) {
        m_checked = false;
        return;
    }
    // Without a panel that has a window there is nothing to select in, and m_checked stays as it
    // was.
    if (state != BST_CHECKED || m_panel == nullptr || m_panel->GetWindow() == nullptr) {
        return;
    }
    if (!m_checked && m_panel->GetRuntime() != nullptr) {
        TraceViewMessage({m_panel->GetRuntime(), LogLevel::Info, "NormalButtonItem::OnCheckedChanged"}, m_hVexaWnd,
                         BM_SETCHECK, 1, L"Tab clicked");
    }
    // Runs for a repeated check too, not just for a change. An lParam of 1 passes false as the
    // second argument, any other value true.
    m_panel->SelectTab(this, lParam != 1);
    m_checked = true;
}

// Enter and space go into the tab's content; the arrows lead to "More" when it is the
// next shown button, otherwise the library moves among the tab buttons; every other key
// but Tab stops here.
void NormalButtonItem::OnKeyDown(UINT, WPARAM key, BOOL& handled) {
    handled = FALSE;
    if ((key == VK_RETURN || key == VK_SPACE) && m_panel != nullptr && m_entry != nullptr) {
        handled = FocusContent() ? TRUE : FALSE;
    } else if (key == VK_UP || key == VK_DOWN) {
        // A true result means that `handled` is already final; returning here keeps the rule for
        // other keys below from overwriting it.
        if (ArrowToMore(key == VK_UP, handled)) {
            return;
        }
    }
    // This also swallows an arrow that has no shown neighbour and an Enter or space that found no
    // content to go to.
    if (key != VK_TAB) {
        handled = TRUE;
    }
    if (m_panel != nullptr && m_panel->GetRuntime() != nullptr) {
        TraceViewMessage({m_panel->GetRuntime(), LogLevel::Info, "NormalButtonItem::OnKeyDown"}, m_hVexaWnd,
                         WM_KEYDOWN, key, L"no element found.");
    }
}

// Relies on the caller having checked m_panel and m_entry. The panel has to be showing content in
// the pane that the tab uses, and the tab has to have its own window for it; otherwise the focus
// stays put.
bool NormalButtonItem::FocusContent() {
    if (m_panel->GetCurrentContent() != nullptr && !m_entry->m_secondPaneOnly && m_entry->m_content != nullptr) {
        EnterContent(m_entry->m_content);
        return true;
    }
    if (m_panel->GetCurrentSecondContent() != nullptr && m_entry->m_secondPaneOnly &&
        m_entry->m_secondContent != nullptr) {
        EnterContent(m_entry->m_secondContent);
        // A tab that lives only in the second pane also has this command run, without waiting for
        // it.
        pluginutils::CommandManager::instance()->runCommandByNameAsync(
            kMeetingPanelFocusCommand, std::make_shared<QuelvoSelectionContextStruct>(false));
        return true;
    }
    return false;
}

// True when the arrow is done with here: a push button ("More") or a tab button beside
// this one (which the library then moves to) was found.
bool NormalButtonItem::ArrowToMore(bool up, BOOL& handled) {
    const HVEXAWND target = NextShownSibling(m_hVexaWnd, up);
    if (target == nullptr) {
        return false;
    }
    if (vexaGetClassName(target) != kPushButtonClass) {
        // The neighbour is a tab button, so the key is left to the library, which makes the move.
        handled = FALSE;
        return true;
    }
    handled = TRUE;
    // A push button other than "More" ends the arrow here without moving the focus.
    if (m_panel == nullptr || vexaGetDlgCtrlID(target) != kMoreButtonId) {
        return true;
    }
    m_panel->MarkSelectedButton(target);
    App()->SetFocus(m_panel->GetMoreButton());
    // One tab at most ends up checked: the one standing for "More". The buttons of all the others
    // are deselected and unchecked, and tabs without a button are passed over.
    for (const auto& [tabId, entry] : m_panel->GetTabs()) {
        auto* button = static_cast<TabButtonItem*>(entry->m_button);
        if (button == nullptr) {
            continue;
        }
        if (tabId == m_panel->GetMoreTabId()) {
            m_panel->SetTabChecked(button, true);
        } else {
            button->Deselect();
            OQ::CVexaButtonT(button->GetWindow()).SetCheck(BST_UNCHECKED);
        }
    }
    return true;
}
