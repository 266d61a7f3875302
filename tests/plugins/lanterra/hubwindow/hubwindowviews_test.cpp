// The switch between the sign-in view and the hub view: login success, the switch
// itself (which the plug-in object runs; here the test runs it), the pre-logout once per
// signed-in period and the credentials request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindowtest.h"
#include "win32/window.h"

namespace hubwindowtest {
namespace {

class HubWindowViewsTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        Create();
        m_window->CreateHubScreenView();
        ClearJournals();
    }

    std::vector<std::wstring> JumpListTasks() const {
        std::vector<std::wstring> tasks;
        for (const pluginutils::TaskBarMenu::Item& item : pluginutils::sim::taskBarMenuItems()) {
            tasks.push_back(item.argument);
        }
        return tasks;
    }

    bool CaptionBarShown() const {
        return (vexaGetStyle(vexaGetDlgItem(m_window->m_hVexaWnd, 22321)) & WS_VISIBLE) != 0;
    }

    FakeHubScreen& HubScreen() const { return *m_factory->hubScreen; }
};

// The window's two content panels are plain panels of its own; the hub screen is made in
// the inner one.
TEST_F(HubWindowViewsTest, TheHubScreenIsMadeInTheContentPanel) {
    ASSERT_TRUE(m_factory->hubScreen);
    EXPECT_EQ(m_window->GetHubScreen(), m_factory->hubScreen);
    EXPECT_NE(HubScreen().window, nullptr);
    EXPECT_EQ(GetParent(HubScreen().window), Window());
    for (const int panel : {20103, 20104}) {
        EXPECT_TRUE(OQ::sim::elements(vexaGetDlgItem(m_window->m_hVexaWnd, panel)).at(0).subclassed) << panel;
    }
    EXPECT_EQ(vexaSendMessage(vexaGetDlgItem(m_window->m_hVexaWnd, 20104), WM_SETTEXT, 0,
                              reinterpret_cast<LPARAM>(L"inner")),
              TRUE);  // left to the library
}

// Everything of the signed-in period; the switch itself is posted to the plug-in object,
// which this window does not have.
TEST_F(HubWindowViewsTest, LoginSuccessPreparesTheSignedInPeriod) {
    m_framework.config()->set(L"ForceLogoutTimerDesktop", L"30");
    m_window->OnLoginSuccess();
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"Menus.OnDockedWindowConfigChanged",
                                                  "Menus.OnDockedWindowPositionConfigChanged",
                                                  "Menus.InsertHubPopupItem(1, 40611, &Settings)",
                                                  "Factory.CreateAutomaticLogoutController(1800000)",
                                                  "AutomaticLogout(1800000).startInactivityTimer"}));
    EXPECT_TRUE(Logged(L"m_pHostPlugin seems to be not of type CLanterra!"));
    EXPECT_EQ(JumpListTasks(), (std::vector<std::wstring>{L"sigout", L"exit", L""}));
    EXPECT_TRUE(m_window->IsSignedIn());
    EXPECT_EQ(HostCalls("INotificationCenterHost.AddNotificationStatusBar").size(), 1u);
    EXPECT_EQ(HostCalls("IProximityHost.Add").size(), 2u);
    EXPECT_EQ(HostCalls("IHubStatusAreaHost.SetStatusAreaWindow").size(), 1u);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 1u);

    // A second login success rebuilds the "sigout" task and replaces the subscription;
    // "&Settings" went into these menus once.
    m_calls->clear();
    m_window->OnLoginSuccess();
    EXPECT_EQ(JumpListTasks(), (std::vector<std::wstring>{L"sigout", L"exit", L""}));
    EXPECT_TRUE(Calls("Menus.InsertHubPopupItem").empty());
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 1u);
}

// The menus of another hub window (a plug-in loaded again) get the item again.
TEST_F(HubWindowViewsTest, SettingsIsInsertedOncePerMenuModel) {
    m_window->OnLoginSuccess();
    DestroyWindow(Window());
    m_window.reset();
    m_calls->clear();
    Create();
    m_window->OnLoginSuccess();
    EXPECT_EQ(Calls("Menus.InsertHubPopupItem").size(), 1u);
}

// With a plug-in object the switch is posted to it, and the switch shows the docked
// window through it when the configuration asks for one.
class HubWindowViewsWithPluginTest : public HubWindowViewsTest {
protected:
    void SetUp() override {
        m_plugin = &m_fakePlugin;
        HubWindowViewsTest::SetUp();
    }

    FakeHubWindowPlugin m_fakePlugin{m_calls};
};

TEST_F(HubWindowViewsWithPluginTest, LoginSuccessPostsTheSwitchToThePlugInObject) {
    m_window->OnLoginSuccess();
    EXPECT_TRUE(Calls("Plugin.").empty());
    win32::sim::pump();
    EXPECT_EQ(Calls("Plugin."), (std::vector<std::string>{"Plugin.switchPluginToHubView"}));
    EXPECT_FALSE(Logged(L"m_pHostPlugin seems to be not of type CLanterra!"));
}

TEST_F(HubWindowViewsWithPluginTest, TheSwitchShowsTheDockedWindowOnlyWhenConfigured) {
    for (const wchar_t* docked : {L"FALSE", L"TRUE"}) {
        SCOPED_TRACE(Narrow(docked));
        if (IsWindowVisible(HubScreen().window) != FALSE) {
            ShowWindow(HubScreen().window, SW_HIDE);
        }
        m_framework.config()->set(L"DockedWindow", docked);
        m_calls->clear();
        m_window->SwitchToHubView();
        const bool shown = std::wstring(docked) == L"TRUE";
        EXPECT_EQ(Calls("Plugin.DisplayDockedWindow").size(), shown ? 1u : 0u);
    }
}

TEST_F(HubWindowViewsTest, SwitchingShowsTheHubScreenOnceAndTwiceLogsThatItIsVisible) {
    ShowWindow(Window(), SW_SHOW);
    m_window->SwitchToHubView();
    EXPECT_EQ(Calls("HubScreen."), (std::vector<std::string>{"HubScreen.SelectTabAt(0)", "HubScreen.ShowView",
                                                             "HubScreen.FocusSearchArea"}));
    EXPECT_TRUE(IsWindowVisible(HubScreen().window));
    EXPECT_FALSE(CaptionBarShown());
    EXPECT_NE(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);

    m_calls->clear();
    m_window->SwitchToHubView();
    EXPECT_TRUE(m_calls->empty());
    EXPECT_TRUE(Logged(L"Not switching to hub view, because hub is already visible."));
}

TEST_F(HubWindowViewsTest, WithoutAHubScreenTheSwitchKeepsTheSignInLayout) {
    DestroyWindow(Window());
    m_window.reset();
    m_factory->withhold(Made::HubScreen);
    Create();
    m_window->CreateHubScreenView();
    m_window->SwitchToHubView();
    EXPECT_TRUE(Logged(L"HubScreenView is empty!"));
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
}

// The sign-in view comes back once per signed-in period, however often it is asked for.
TEST_F(HubWindowViewsTest, ThePreLogoutRunsOncePerSignedInPeriod) {
    ShowWindow(Window(), SW_SHOW);
    m_window->OnLoginSuccess();
    m_window->SwitchToHubView();
    m_calls->clear();
    m_window->ProcessPrelogout();
    EXPECT_EQ(*m_calls,
              (std::vector<std::string>{"Menus.DestroyChangePasswordDialog", "HubScreen.HideView",
                                        "HubScreen.EndHostRegistration", "HubScreen.RemoveAllTabs",
                                        "HubScreen.EndTabLabelSubscription", "Menus.VerifyMenuItems"}));
    EXPECT_TRUE(CaptionBarShown());
    EXPECT_EQ(GetWindowLongPtrW(Window(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
    EXPECT_EQ(JumpListTasks(), (std::vector<std::wstring>{L"exit", L""}));

    m_calls->clear();
    m_window->ProcessPrelogout();
    m_window->OnCredentialsRequired();
    EXPECT_TRUE(m_calls->empty());
    EXPECT_TRUE(Logged(L"CHubWindow::ProcessPrelogout() processed:1"));

    m_window->OnLoginSuccess();
    m_calls->clear();
    m_window->OnCredentialsRequired();
    EXPECT_TRUE(Logged(L"CHubWindow::OnLogout: no ProcessPrelogout called before"));
    EXPECT_EQ(Calls("HubScreen.RemoveAllTabs").size(), 1u);
}

// Before the first sign-in the first credentials request runs a pre-logout, which finds
// the sign-in view shown.
TEST_F(HubWindowViewsTest, TheFirstCredentialsRequestFindsTheSignInViewShown) {
    m_window->OnCredentialsRequired();
    EXPECT_TRUE(Logged(L"Not switching back to login view, because login view is already visible."));
    EXPECT_TRUE(Calls("HubScreen.HideView").empty());
}

// The host hears of a visibility that differs from what the saved state asks for: a
// hidden window with nothing saved (which counts as restored) asks to be shown (1).
TEST_F(HubWindowViewsTest, TheSwitchReportsAVisibilityThatDiffersFromTheSavedState) {
    ShowWindow(Window(), SW_HIDE);
    m_window->SwitchToHubView();
    EXPECT_EQ(
        HostCalls("IPluginRuntime.FireLocalEvent(\"SetHubVisibilityStateEvent\""),
        (std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"SetHubVisibilityStateEvent\", 0, 1)"}));
    m_window->SwitchToLoginView();
    ShowWindow(Window(), SW_SHOW);
    m_host.clearJournal();
    m_window->SwitchToHubView();
    EXPECT_TRUE(HostCalls("IPluginRuntime.FireLocalEvent(\"SetHubVisibilityStateEvent\"").empty());
}

}  // namespace
}  // namespace hubwindowtest
