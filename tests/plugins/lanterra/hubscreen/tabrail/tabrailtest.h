#pragma once
// The hub screen's tab rail as the hub window makes it: the real hub screen (narrow or
// wide layout) with its rail, made, initialised and shown, on the simulated desktop with
// the simulated host and configuration. A test adds tabs as the plug-in object forwards
// the host's calls, acts as the user on the buttons and reads the rail's windows, the
// host's journal and the configuration's subscriptions.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hubscreen/tabrail/tabbuttonitem.h"
#include "hubscreen/tabrail/tabiconaddress.h"
#include "hubscreen/tabrail/tabpanel.h"
#include "plugins/lanterra/hubscreen/hubscreenviewtest.h"
#include "win32/messages.h"

namespace tabrailtest {

inline constexpr int kTabArea = 20158;
inline constexpr UINT kHostPicture = 21990;

struct TabOptions {
    const wchar_t* name = L"Chat";
    bool inDock = false;
    bool secondPaneOnly = false;
    const wchar_t* icon = nullptr;
    INT order = -1;
};

class TabRailTest : public hubscreentest::HubScreenViewTest {
protected:
    // With labels ("TabButtonText" TRUE: buttons 60 high) or without (48).
    void MakeRail(bool twoPane = false, bool labels = true) {
        m_framework.config()->set(L"TabButtonText", labels ? L"TRUE" : L"FALSE");
        ReadyView(twoPane, MakeTabPanel);
        m_rail = std::dynamic_pointer_cast<TabPanel>(m_view->GetTabPanel());
        ASSERT_NE(m_rail, nullptr);
    }

    // The tab as the plug-in object adds it; its first content window (null when the
    // rail refused it).
    HWND AddTab(DWORD tabId, TabOptions options = {}) {
        HWND content = nullptr;
        HWND second = nullptr;
        m_rail->AddTab(options.name, tabId, options.icon, kHostPicture, TestModule(), TRUE, &content, options.order,
                       options.inDock, options.secondPaneOnly ? TRUE : FALSE, &second);
        m_seconds[tabId] = second;
        return content;
    }

    TabEntry* Tab(DWORD tabId) const { return m_rail->FindTab(tabId); }
    HVEXAWND Button(DWORD tabId) const {
        const TabEntry* tab = Tab(tabId);
        return tab != nullptr && tab->m_button != nullptr ? tab->m_button->GetWindow() : nullptr;
    }
    TabButtonItem& ButtonItem(DWORD tabId) const { return *static_cast<TabButtonItem*>(Tab(tabId)->m_button); }
    HVEXAWND More() const { return m_rail->GetMoreButton(); }
    static bool Visible(HVEXAWND window) { return (vexaGetStyle(window) & WS_VISIBLE) != 0; }
    static bool TabStop(HVEXAWND window) { return (vexaGetStyle(window) & WS_TABSTOP) != 0; }
    static int Checked(HVEXAWND window) {
        return window != nullptr ? OQ::sim::elements(window).at(0).check : -1;
    }
    static float Height(HVEXAWND window) {
        VEXARECTF rect;
        vexaGetWindowRect(window, &rect);
        return rect.bottom - rect.top;
    }
    // The tab area's height, the room the rail's buttons have.
    void SetRailHeight(int height) const {
        vexaSetWindowPos(Item(kTabArea), nullptr, 0, 0, 70, static_cast<float>(height), SWP_NOMOVE | SWP_NOZORDER);
    }
    // The ids of the tabs whose buttons are shown, in rail order.
    std::vector<DWORD> ShownTabs() const {
        std::vector<DWORD> shown;
        for (HVEXAWND item = m_rail->GetFirstItem(); item != nullptr; item = m_rail->GetNextItem(item)) {
            const auto* button = dynamic_cast<TabButtonItem*>(static_cast<OQ::VexaStackPanelItem*>(vexaGetTag(item)));
            if (button != nullptr && button->GetEntry() != nullptr && item != More() && Visible(item)) {
                shown.push_back(button->GetEntry()->m_tabId);
            }
        }
        return shown;
    }

    std::shared_ptr<TabPanel> m_rail;
    std::map<DWORD, HWND> m_seconds;
};

}  // namespace tabrailtest
