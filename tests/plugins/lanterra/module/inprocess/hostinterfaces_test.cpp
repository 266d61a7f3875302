// The thin host interfaces: the search boxes' events, other plug-ins' status-bar panes,
// the docked window's buttons, the renewal of the single-sign-on session and the reset.

#include "host/quelvologin.h"
#include "host/quelvoresetevent.h"
#include "host/quelvosearchareaevents.h"
#include "host/quelvostatusbar.h"
#include "module/idocktoolbarhandler.h"
#include "plugintest.h"

namespace plugintest {
namespace {

class HostInterfacesTest : public PluginTest {
protected:
    // The area ids with which the search areas were registered: the hub's first.
    std::vector<DWORD> SearchAreaIds() const {
        std::vector<DWORD> ids;
        for (const std::string& call : HostCalls("ISearchAreaHost.RegisterSearchArea(")) {
            ids.push_back(static_cast<DWORD>(std::stoul(call.substr(35))));
        }
        return ids;
    }
};

// Every search box's focus is counted once; only the docked window's own box hands its
// rectangle to the host and tells the dock.
TEST_F(HostInterfacesTest, SearchBoxFocusIsTrackedPerAreaAndOnlyTheDocksReachesTheDock) {
    SignIn();
    const std::vector<DWORD> areas = SearchAreaIds();
    ASSERT_EQ(areas.size(), 2u);
    const DWORD hub = areas[0];
    const DWORD dock = areas[1];
    ClearJournals();
    const auto events = As<IQuelvoSearchAreaEvents>();
    struct Step {
        DWORD area;
        bool focused;
        const wchar_t* logged;
    };
    const Step steps[] = {
        {hub, true, L"Number of focused search boxes tracked: 1"},
        {hub, true, L"Number of focused search boxes tracked: 1"},
        {dock, true, L"Number of focused search boxes tracked: 2"},
        {hub, false, L"Number of focused search boxes tracked: 1"},
        {dock, false, L"Number of focused search boxes tracked: 0"},
    };
    for (const Step& step : steps) {
        m_host.clearJournal();
        EXPECT_EQ(events->onSearchboxFocus(step.area, step.focused), S_OK);
        EXPECT_TRUE(Logged(step.logged)) << step.area << step.focused;
    }
    EXPECT_EQ(Calls("Dock.SetSearchBoxFocus"),
              (std::vector<std::string>{"Dock.SetSearchBoxFocus(true)", "Dock.SetSearchBoxFocus(false)"}));
    EXPECT_EQ(HostCalls("ISearchAreaHost.SetSearchBoxRect"),
              (std::vector<std::string>{"ISearchAreaHost.SetSearchBoxRect(" + std::to_string(dock) +
                                        ", 10, 20, 210, 50)"}));
    m_calls->clear();
    EXPECT_EQ(events->onDockSearchboxFocusChanged(hub, true), S_OK);
    EXPECT_EQ(events->onSearchboxOverlayDisplayed(hub, 1), S_OK);
    EXPECT_TRUE(m_calls->empty());
    EXPECT_EQ(events->onDockSearchboxFocusChanged(dock, true), S_OK);
    EXPECT_EQ(events->onSearchboxOverlayDisplayed(dock, 1), S_OK);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"Dock.SetSearchBoxFocus(true)",
                                                  "Dock.OnSearchboxOverlayDisplayed(true)"}));
}

// Without the hub screen every status-bar call answers S_OK and changes nothing.
TEST_F(HostInterfacesTest, StatusBarPanesReachTheHubScreenOnlyWhenItExists) {
    m_hubWindowFactory->withhold(hubwindowtest::Made::HubScreen);
    SignIn();
    const auto statusBar = As<IQuelvoStatusbar>();
    const com::Bstr text(L"Connecting");
    EXPECT_EQ(statusBar->addStatusBarItem(0, 5, 0, true, 2), S_OK);
    EXPECT_EQ(statusBar->addStatusBarStatusItem(0, 6, 3, text.Get(), true), S_OK);
    EXPECT_EQ(statusBar->removeStatusBarItem(0, 5), S_OK);
    EXPECT_EQ(statusBar->removeStatusBarStatusItem(0, 6), S_OK);
    EXPECT_TRUE(Calls("HubScreen.").empty());
}

// The host's priorities are signed numbers in an unsigned field: a negative one stays
// negative, so that it wins the left status area.
TEST_F(HostInterfacesTest, StatusBarPanesReachTheHubScreenWithSignedPriorities) {
    SignIn();
    m_calls->clear();
    const auto statusBar = As<IQuelvoStatusbar>();
    const com::Bstr text(L"Connecting");
    statusBar->addStatusBarItem(0, 5, 0, true, 2);
    statusBar->addStatusBarItem(0, 4, 0, false, 0xFFFFFFFEu);
    statusBar->addStatusBarStatusItem(0, 6, 0x80000000u, text.Get(), true);
    statusBar->removeStatusBarStatusItem(0, 6);
    EXPECT_EQ(*m_calls,
              (std::vector<std::string>{
                  "HubScreen.AddStatusBarPane(5, right, 2)", "HubScreen.AddStatusBarPane(4, left, -2)",
                  "HubScreen.AddStatusBarStatusPane(6, -2147483648, Connecting, spinner)",
                  "HubScreen.RemoveStatusBarPane(6)"}));
}

// A dock button selects its tab without the focus and brings the hub window back; the
// dock's hub button selects the first tab.
TEST_F(HostInterfacesTest, TheDocksButtonsSelectATabAndBringTheHubBack) {
    SignIn();
    m_objects->hubWindow->MinimizeToTray();
    m_calls->clear();
    auto& dockHandler = *dynamic_cast<IDockToolbarHandler*>(m_plugin);
    dockHandler.OnDockButtonPressed(7);
    EXPECT_EQ(Calls("HubScreen.SelectTab"), (std::vector<std::string>{"HubScreen.SelectTab(7, no focus)"}));
    EXPECT_NE(IsWindowVisible(HubWindow()), FALSE);
    m_objects->hubWindow->MinimizeToTray();
    dockHandler.OnDockRestoreHub();
    EXPECT_EQ(Calls("HubScreen.SelectTabAt"), (std::vector<std::string>{"HubScreen.SelectTabAt(0)"}));
    EXPECT_NE(IsWindowVisible(HubWindow()), FALSE);
}

// The reset is marked pending with the life cycle and the hub window signs out, also
// when there is no life cycle.
TEST_F(HostInterfacesTest, AResetSignsOutWithOrWithoutALifeCycle) {
    for (const bool lifecycle : {true, false}) {
        if (!lifecycle) {
            m_objects->withhold(Object::LifecycleController);
        }
        Init();
        m_calls->clear();
        m_system->clearCalls();
        EXPECT_EQ(As<IQuelvoResetEvent>()->onResetRequested(), S_OK);
        EXPECT_EQ(Calls("Lifecycle.SetResetPending"),
                  lifecycle ? std::vector<std::string>{"Lifecycle.SetResetPending(true)"}
                            : std::vector<std::string>{});
        EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"})) << lifecycle;
        EXPECT_EQ(As<IQuelvoLogin>()->renewSSOSession(), S_OK);
        EXPECT_EQ(Calls("Lifecycle.RenewSSOSessionRequested").size(), lifecycle ? 1u : 0u);
        Unload();
        TearDown();
        SetUp();
    }
}

// The sign-out is the hub window's own call, not a message to its window: it runs also
// once the window is gone.
TEST_F(HostInterfacesTest, AResetSignsOutAlsoWhenTheHubWindowsWindowIsGone) {
    Init();
    DestroyWindow(HubWindow());
    m_system->clearCalls();
    EXPECT_EQ(As<IQuelvoResetEvent>()->onResetRequested(), S_OK);
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"}));
}

TEST_F(HostInterfacesTest, ASearchAreaEventGoesToTheRuntimeAndTheDockBoxGetsTheFocus) {
    SignIn();
    const std::vector<DWORD> areas = SearchAreaIds();
    ASSERT_EQ(areas.size(), 2u);
    ClearJournals();
    const auto events = As<IQuelvoSearchAreaEvents>();
    EXPECT_EQ(events->forwardSearchAreaEvent(0, std::make_shared<QuelvoSelectionContextStruct>()), S_OK);
    EXPECT_EQ(events->focusDockSearchBox(0, nullptr), S_OK);
    EXPECT_EQ(HostCalls("IPluginRuntime.SendPayload"),
              (std::vector<std::string>{"IPluginRuntime.SendPayload(payload, null)"}));
    EXPECT_EQ(
        HostCalls("ISearchAreaHost.FocusSearchBox"),
        (std::vector<std::string>{"ISearchAreaHost.FocusSearchBox(" + std::to_string(areas[1]) + ", 1)"}));
}

}  // namespace
}  // namespace plugintest
