/*
 * Stands in for the hub screen's tab rail, so that tests can see what the plug-in asks of it while
 * real window handles exist behind the answers. The panel creates its dialog when constructed, and
 * AddTab then pairs a button element with a new content window and keeps both under the tab id. A
 * map finds tabs by id and a separate list keeps their order for access by position, so adding and
 * removing must change both. Panel and buttons write into one call list, which gives a test the
 * order of calls across them. Simple getters are not recorded.
 */
#pragma once
// Fakes of the hub screen's tab rail and its tab buttons, made of library windows from
// the fakes' own layout (resources/layout_hubfakes.xml, built into the test executable):
// the rail is element 31201 of a hidden dialog made from template 31200, and the tab
// buttons take the four button elements 31210 to 31213 in the order tabs are added,
// each with its text icon (id 24001). Every fake writes its calls into the shared list.

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hubscreen/itabpanel.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/wndmsgmap.h"
#include "plugins/lanterra/hubwindow/fakehubwindowfactory.h"
#include "support/testmodule.h"

namespace plugintest {

inline constexpr UINT kFakeDockTemplate = 31100;
inline constexpr UINT kFakeRailTemplate = 31200;

// A message map that handles nothing, for the fakes' dialogs.
class NoMessageMap final : public OQ::CWndMsgMap {
public:
    BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) override { return FALSE; }
    void Attach(HVEXAWND) override {}
};

// A dialog of the fakes' layout; the layout is loaded again first, since the plug-in's
// unload forgets every layout of the module.
inline HVEXAWND CreateFakeDialog(UINT templateId, OQ::CWndMsgMap& handler) {
    OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"LAYOUT_HUBFAKES.XML", 0);
    // The handler is passed by address, so the caller must keep it alive for as long as the dialog
    // may send it messages.
    return OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(TestModule(), templateId, nullptr, &handler);
}

// The element id of a window as text, used to name a button in the recorded calls.
inline std::string Element(HVEXAWND window) { return hubwindowtest::Number(vexaGetDlgCtrlObjectID(window)); }

// Records badge and icon requests instead of drawing them. It does not own its windows; they
// belong to the panel's dialog. A test sets labelShown to choose what IsLabelShown answers.
class FakeTabButton final : public ITabButtonItem {
public:
    FakeTabButton(hubwindowtest::CallList calls, HVEXAWND window, HVEXAWND second)
        : m_calls(std::move(calls)), m_window(window), m_second(second) {}

    HVEXAWND GetWindow() const override { return m_window; }
    HVEXAWND GetSecondWindow() const override { return m_second; }
    bool IsLabelShown() const override { return labelShown; }
    void SetBadge(INT count) override { Add("SetBadge(" + std::to_string(count) + ")"); }
    void PositionTextIcon(bool shown) override {
        Add(std::string("PositionTextIcon(") + (shown ? "label" : "no label") + ")");
    }

    bool labelShown = false;

private:
    // The element id in the entry tells the buttons apart: a badge of 3 is recorded as TabButton,
    // the id in brackets, then .SetBadge(3).
    void Add(const std::string& call) { m_calls->push_back("TabButton(" + Element(m_window) + ")." + call); }

    hubwindowtest::CallList m_calls;
    HVEXAWND m_window;
    HVEXAWND m_second;
};

class FakeTabPanel final : public ITabPanel {
public:
    // The dialog and rail exist from construction on, before the plug-in calls Create, which
    // merely records its argument.
    explicit FakeTabPanel(hubwindowtest::CallList calls) : m_calls(std::move(calls)) {
        m_dialog = CreateFakeDialog(kFakeRailTemplate, m_handler);
        window = vexaGetDlgItem(m_dialog, 31201);
    }
    // Destroys the content windows of the tabs still in the map, then the dialog. This happens in
    // the destructor's body, while the message map that the dialog was given is still alive.
    ~FakeTabPanel() override {
        for (const auto& [tabId, tab] : m_tabs) {
            DestroyWindow(tab.content);
        }
        DestroyWindow(vexaGetHWND(m_dialog));
    }
    // A copy would destroy the same windows a second time.
    FakeTabPanel(const FakeTabPanel&) = delete;
    FakeTabPanel& operator=(const FakeTabPanel&) = delete;

    void Create(bool twoPane) override {
        Add(std::string("Create(") + (twoPane ? "two panes" : "one pane") + ")");
    }
    HVEXAWND GetWindow() const override { return window; }
    void UpdateLayout() override { Add("UpdateLayout"); }
    DWORD GetSelectedTabId() const override { return selected; }
    // Positions count from 0 in the order the tabs were added; one outside the list gives null.
    // After three additions, 2 is the last valid position and 3 gives null.
    HVEXAWND GetButtonAt(int position) const override {
        if (position < 0 || static_cast<std::size_t>(position) >= m_order.size()) {
            return nullptr;
        }
        return m_tabs.at(m_order[static_cast<std::size_t>(position)]).entry.m_button->GetWindow();
    }
    void SetSelectionByUser(bool byUser) override {
        Add(std::string("SetSelectionByUser(") + (byUser ? "true" : "false") + ")");
    }
    void ReportTabPressed(bool fromHub) override {
        Add(std::string("ReportTabPressed(") + (fromHub ? "Hub" : "Dock") + ")");
    }
    // Points into the map's own node, so adding other tabs does not move the entry. The pointer is
    // valid until RemoveTab erases that tab; an unknown id gives null.
    TabEntry* FindTab(DWORD tabId) override {
        const auto found = m_tabs.find(tabId);
        return found == m_tabs.end() ? nullptr : &found->second.entry;
    }
    void AddTab(const wchar_t* name, DWORD tabId, const wchar_t* iconAddress, UINT pictureId, HINSTANCE,
                BOOL iconFlag, HWND* content, INT order, bool onDock, BOOL placeholder,
                HWND* second) override {
        Add("AddTab(" + hubwindowtest::Narrow(name) + ", " + hubwindowtest::Number(tabId) + ", " +
            hubwindowtest::Narrow(iconAddress == nullptr ? L"" : iconAddress) + ", " +
            hubwindowtest::Number(pictureId) + ", " + (iconFlag != FALSE ? "icon" : "no icon") + ", " +
            std::to_string(order) + ", " + (onDock ? "dock" : "no dock") + ", " +
            (placeholder != FALSE ? "placeholder" : "no placeholder") + ")");
        *content = nullptr;
        *second = nullptr;
        // The call is already recorded and both outputs are null by now, so a refused tab is seen
        // by its null content window. Refused are a missing rail, an id already present and a tab
        // beyond the four buttons.
        if (window == nullptr || m_tabs.count(tabId) != 0 || m_added == kButtons.size()) {
            return;
        }
        // Counts the buttons handed out, and RemoveTab does not give one back. After three
        // additions and one removal the next tab takes 31213, and the one after that is refused
        // although only three tabs are present.
        const HVEXAWND buttonWindow = vexaGetDlgItem(m_dialog, kButtons[m_added++]);
        Tab tab{std::make_unique<FakeTabButton>(m_calls, buttonWindow, nullptr), {}, nullptr};
        // The entry points to the button on the heap, so the pointer stays valid when the tab is
        // moved into the map below.
        tab.entry.m_button = tab.button.get();
        tab.entry.m_inDock = onDock;
        tab.content = hubwindowtest::CreateFakeWindow(L"TabContent", WS_CHILD, 10, 10, nullptr);
        *content = tab.content;
        m_order.push_back(tabId);
        m_tabs.emplace(tabId, std::move(tab));
    }
    void RemoveTab(DWORD tabId) override {
        Add("RemoveTab(" + hubwindowtest::Number(tabId) + ")");
        // The id leaves the order list as well as the map; one left behind would make GetButtonAt
        // throw from at(). The selected id is not changed, even if it was this tab's.
        std::erase(m_order, tabId);
        m_tabs.erase(tabId);
    }
    // Unlike RemoveTab this records the call and nothing more: the tabs, their order and the
    // selection stay as they were.
    void RemoveAllTabs() override { Add("RemoveAllTabs"); }
    void SetTabIcon(HVEXAWND button, const wchar_t* iconAddress, UINT pictureId, HINSTANCE,
                    bool flag) override {
        Add("SetTabIcon(" + Element(button) + ", " +
            hubwindowtest::Narrow(iconAddress == nullptr ? L"" : iconAddress) + ", " +
            hubwindowtest::Number(pictureId) + ", " + (flag ? "true" : "false") + ")");
    }
    void UpdateMoreBadge() override { Add("UpdateMoreBadge"); }

    // The hub screen's selection by position: the tab at that place of the rail.
    void SelectAt(int position) {
        // A position outside the rail leaves the selection as it is. No call is recorded, since
        // this is the test's own action and not the plug-in's.
        if (position >= 0 && static_cast<std::size_t>(position) < m_order.size()) {
            selected = m_order[static_cast<std::size_t>(position)];
        }
    }
    // Throws std::out_of_range for a tab id that is not in the map, as does Content.
    FakeTabButton& Button(DWORD tabId) { return *m_tabs.at(tabId).button; }
    HWND Content(DWORD tabId) const { return m_tabs.at(tabId).content; }

    // Public so that a test can change it: with null, AddTab records the call but makes no tab.
    HVEXAWND window = nullptr;
    DWORD selected = 0;

private:
    static constexpr std::array<int, 4> kButtons = {31210, 31211, 31212, 31213};
    struct Tab {
        std::unique_ptr<FakeTabButton> button;
        TabEntry entry;
        HWND content = nullptr;
    };

    void Add(const std::string& call) { m_calls->push_back("TabPanel." + call); }

    hubwindowtest::CallList m_calls;
    NoMessageMap m_handler;
    HVEXAWND m_dialog = nullptr;
    std::map<DWORD, Tab> m_tabs;
    std::vector<DWORD> m_order;
    std::size_t m_added = 0;
};

}  // namespace plugintest
