#pragma once
// The hub screen as the hub window makes it: a hub window's dialog from template 20001
// of the library's layout (its message map records what reaches the hub window and
// handles nothing), and the view in its reference-counted holder, made inside the inner
// content panel 20104 with the simulated host runtime and configuration, in the narrow
// or the wide layout. The test drives it as the host, the other plug-ins and the user
// would and reads what reached the outside world.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/pluginmodule.h"
#include "common/refwindowptr.h"
#include "host/sim.h"
#include "hubscreen/hubscreenview.h"
#include "oq/sim.h"
#include "oq/vexaapp.h"
#include "oq/vexadialogimpl.h"
#include "pluginutils/commandmanager.h"
#include "pluginutils/sim.h"
#include "qarn/sim.h"
#include "support/hostjournal.h"
#include "support/simdesktoptest.h"
#include "support/testmodule.h"
#include "win32/messages.h"
#include "win32/sim.h"
#include "win32/window.h"

namespace hubscreentest {

// The hub window's dialog: every message its map sees is kept.
class HubWindowDialog final : public OQ::CVexaDialogImpl<HubWindowDialog> {
public:
    struct Seen {
        UINT message;
        WPARAM wParam;
    };

    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&, DWORD) override {
        seen.push_back({message, wParam});
        return FALSE;
    }

    std::vector<Seen> Of(UINT message) const {
        std::vector<Seen> matching;
        for (const Seen& entry : seen) {
            if (entry.message == message) {
                matching.push_back(entry);
            }
        }
        return matching;
    }

    std::vector<Seen> seen;
};

class HubScreenViewTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        m_previousModule = PluginModule::Instance();
        PluginModule::SetInstance(TestModule());
        ASSERT_TRUE(OQ::CVexaApp::GetCurrentSession()->LoadVexaResource(TestModule(), L"VEXARES.XML", 0));
        m_hubDialog =
            OQ::CVexaApp::GetCurrentSession()->CreateVexaDialog(TestModule(), 20001, nullptr, &m_hub);
        ASSERT_NE(m_hubDialog, nullptr);
        ShowWindow(m_hub.m_hWnd, SW_SHOW);
    }

    void TearDown() override {
        m_view.reset();
        if (IsWindow(m_hub.m_hWnd) != FALSE) {
            DestroyWindow(m_hub.m_hWnd);
        }
        win32::sim::pump();
        PluginModule::SetInstance(m_previousModule);
        SimDesktopTest::TearDown();
    }

    // The view as the hub window makes it, and shown as when the hub view shows.
    CHubScreenView& MakeView(bool twoPane, TabPanelMaker makeTabPanel = {}) {
        m_view = MakeRefWindow<CHubScreenView>(twoPane, &m_host, kHubId, std::move(makeTabPanel));
        m_view->CreateView(vexaGetDlgItem(m_hubDialog, 20104), m_framework.config());
        m_view->UpdateTabRailLayout();
        return *m_view;
    }
    // Made, initialised once the hub is ready and shown.
    CHubScreenView& ReadyView(bool twoPane, TabPanelMaker makeTabPanel = {}) {
        MakeView(twoPane, std::move(makeTabPanel));
        m_view->InitView();
        m_view->ShowView();
        return *m_view;
    }

    HVEXAWND Item(int id) const { return vexaGetDlgItem(m_view->GetVexaWindow(), id); }
    OQ::sim::ElementSnapshot Element(int id) const { return OQ::sim::elements(Item(id)).at(0); }
    bool Shown(int id) const { return Element(id).visible; }

    // Another plug-in runs a command by name, with text properties.
    static bool Run(const std::string& name,
                    const std::vector<std::pair<const wchar_t*, const wchar_t*>>& texts = {}) {
        const auto context = std::make_shared<QuelvoSelectionContextStruct>();
        for (const auto& [key, value] : texts) {
            context->SetProperty(key, value);
        }
        return pluginutils::CommandManager::instance()->runCommandByName(name, context);
    }

    std::vector<std::string> HostCalls(const std::string& prefix) const {
        return HostCallsStartingWith(m_host, prefix);
    }
    bool Logged(const std::wstring& text) const { return HostLogged(m_host, text); }

    static constexpr DWORD kHubId = 7;

    host::sim::SimHost m_host;
    QarnUnified::sim::SimServiceFactory m_framework;
    HubWindowDialog m_hub;
    HVEXAWND m_hubDialog = nullptr;
    std::shared_ptr<CHubScreenView> m_view;

private:
    HINSTANCE m_previousModule = nullptr;
};

}  // namespace hubscreentest
