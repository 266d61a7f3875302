// TabPanel: adding and removing tabs, with their buttons and content windows.

#include "common/pluginmodule.h"
#include "hubscreen/addstackpanelitem.h"
#include "hubscreen/tabrail/morebuttonitem.h"
#include "hubscreen/tabrail/normalbuttonitem.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "oq/vexalocalizationhelper.h"
#include "win32/messages.h"

namespace {

constexpr UINT kCustomTabString = 221;
constexpr UINT kMoreElement = 20850;
constexpr UINT kMoreButtonId = 20856;
constexpr int kRightPanelContent = 22359;
// "More" stands after every tab, and a tab without a place of its own after the tabs
// with one.
constexpr int kMorePosition = 99999;
// A negative position, such as -1, becomes 99998 and still stands before "More" at 99999; 0 and
// above are used as given.
constexpr int kUnplacedTabPosition = kMorePosition - 1;

// The host may pass null for a handle it does not want.
void SetOut(HWND* window, HWND value) {
    if (window != nullptr) {
        *window = value;
    }
}

HWND NativeOf(HVEXAWND window) { return window != nullptr ? vexaGetHWND(window) : nullptr; }

}  // namespace

// The entry joins m_tabs only once its button exists, so a failed creation frees it and leaves the
// map unchanged. From then on "More" counts as an entry of m_tabs, and loops over the tabs meet it
// too.
HVEXAWND TabPanel::CreateMoreButton(const std::wstring& text, DWORD id) {
    if (m_tabs.count(id) != 0) {
        return nullptr;
    }
    auto entry = std::make_unique<TabEntry>();
    entry->m_name = text;
    entry->m_tabId = id;
    entry->m_noIcon = true;
    const HVEXAWND window =
        AddStackPanelItem<MoreButtonItem>(*this, entry.get(), kMoreElement, kMorePosition, true, text);
    TabButtonItem* item = ItemOfWindow(window);
    if (item == nullptr) {
        return nullptr;
    }
    entry->m_button = item;
    vexaSetDlgCtrlID(window, kMoreButtonId);
    item->SetPanel(this);
    item->ShowLabel(m_showLabels);
    m_tabs.emplace(id, std::move(entry));
    return window;
}

void TabPanel::AddTab(const wchar_t* name, DWORD tabId, const wchar_t* iconAddress, UINT pictureId,
                      HINSTANCE pictureModule, BOOL iconFlag, HWND* content, INT order, bool onDock,
                      BOOL secondPaneOnly, HWND* secondContent) {
    const std::wstring text = name != nullptr && name[0] != L'\0'
                                  ? std::wstring(name)
                                  : VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(),
                                                                                kCustomTabString);
    // Only the address decides this: a tab with a picture id but no address still counts as one
    // without an icon.
    const bool noIcon = iconAddress == nullptr || iconAddress[0] == L'\0';
    const HVEXAWND button =
        CreateTabButton(text, tabId, content, order, onDock, noIcon, secondPaneOnly != FALSE, secondContent);
    if (button == nullptr) {
        SetOut(content, nullptr);
        return;
    }
    // The icon comes last because SetDefaultIcon and LoadIconFromFile skip a button that no entry
    // in m_tabs points to.
    SetTabIcon(button, iconAddress, pictureId, pictureModule, iconFlag != FALSE);
}

// The first tab of the rail checks itself (lParam 1): it is selected without telling the
// host.
HVEXAWND TabPanel::CreateTabButton(const std::wstring& text, DWORD tabId, HWND* content, INT position,
                                   bool inDock, bool noIcon, bool secondPaneOnly, HWND* secondContent) {
    if (m_hVexaWnd == nullptr || m_owner == nullptr) {
        SetOut(content, nullptr);
        SetOut(secondContent, nullptr);
        return nullptr;
    }
    // Ids are unique in the rail, "More" included; a second tab with a known id is refused and the
    // first stays untouched.
    if (m_tabs.count(tabId) != 0) {
        return nullptr;
    }
    // The entry lives on the heap, so the reference and the pointer handed to the new item stay
    // valid when ownership moves into m_tabs below.
    auto owned = std::make_unique<TabEntry>();
    TabEntry& entry = *owned;
    entry.m_name = text;
    entry.m_tabId = tabId;
    entry.m_inDock = inDock;
    entry.m_noIcon = noIcon;
    entry.m_secondPaneOnly = secondPaneOnly;
    const HVEXAWND window = AddStackPanelItem<NormalButtonItem>(
        *this, &entry, static_cast<UINT>(m_tabButtonId), position < 0 ? kUnplacedTabPosition : position, true, text);
    TabButtonItem* item = ItemOfWindow(window);
    if (item == nullptr) {
        SetOut(content, nullptr);
        return nullptr;
    }
    m_tabs.emplace(tabId, std::move(owned));
    entry.m_button = item;
    item->SetPanel(this);
    item->ShowLabel(m_showLabels);
    item->ApplyThemeColours();
    entry.m_content = CreateContentWindow(m_contentAreaId, text);
    SetOut(content, NativeOf(entry.m_content));
    if (m_twoPane) {
        entry.m_secondContent = CreateContentWindow(kRightPanelContent, text);
        SetOut(secondContent, NativeOf(entry.m_secondContent));
        // A second-pane-only tab gives the host its second window through both pointers; the
        // handle of the first window, set above, is replaced.
        if (secondPaneOnly) {
            SetOut(content, NativeOf(entry.m_secondContent));
        }
    }
    // This must follow the creation of the content windows, since SelectTab takes them from the
    // entry and would have nothing to show. A tab added at position 5 is selected as the only one;
    // another then added at position 2 stands first and takes over the selection.
    if (m_tabs.size() == 1 || GetFirstItem() == window) {
        vexaSendMessage(window, BM_SETCHECK, BST_CHECKED, 1);
    }
    // Runs once the button is registered, so that the new height counts and a button that does not
    // fit goes behind "More".
    UpdateLayout();
    return window;
}

// A failure gives null, which the entry keeps: the host then receives a null handle and SelectTab
// shows no content for that pane.
HVEXAWND TabPanel::CreateContentWindow(int areaId, const std::wstring& text) const {
    HVEXAWND window = nullptr;
    if (vexaCreateByObjectID(&window, vexaGetDlgItem(m_owner, areaId), 0, static_cast<UINT>(m_dummyId), nullptr, 0) ==
        FALSE) {
        return nullptr;
    }
    vexaSendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return window;
}

// The host's content windows stay: they go with RemoveAllTabs or the hub screen. The
// selection stays too; the plug-in object selects the first tab before it removes one.
void TabPanel::RemoveTab(DWORD tabId) {
    const auto found = m_tabs.find(tabId);
    if (found != m_tabs.end()) {
        TabEntry& entry = *found->second;
        // The window is read first because downloads and themed addresses are found by it, and
        // DestroyTabEntry clears m_button. Left behind, they would still name a deleted button at
        // the next theme change or finished download.
        const HVEXAWND button = entry.m_button != nullptr ? entry.m_button->GetWindow() : nullptr;
        CancelDownloadsOf(button);
        m_iconInfos.erase(button);
        DestroyTabEntry(entry);
        // Erased last, since entry refers to the object that this frees.
        m_tabs.erase(found);
    }
    UpdateLayout();
}

// Hides a content window only if it is the one on show, and clears the matching field so that the
// next SelectTab does not touch it. The content windows are not destroyed here, only the button
// is.
void TabPanel::DestroyTabEntry(TabEntry& entry) {
    const auto hide = [](HVEXAWND window) {
        vexaSetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW);
    };
    if (entry.m_content != nullptr && m_currentContent == entry.m_content) {
        hide(m_currentContent);
        m_currentContent = nullptr;
    }
    if (entry.m_secondContent != nullptr && m_currentSecondContent == entry.m_secondContent) {
        hide(m_currentSecondContent);
        m_currentSecondContent = nullptr;
    }
    if (entry.m_button != nullptr && entry.m_button->GetWindow() != nullptr) {
        DeleteItem(entry.m_button->GetWindow());
    }
    entry.m_button = nullptr;
}

// Counts from 0 over all items of the rail, hidden ones and "More" included. With two tabs and
// "More", position 2 gives "More" and position 3 gives null.
HVEXAWND TabPanel::GetButtonAt(int position) const {
    if (position < 0) {
        return nullptr;
    }
    HVEXAWND item = GetFirstItem();
    for (int index = 0; item != nullptr && index < position; ++index) {
        item = GetNextItem(item);
    }
    return item;
}
