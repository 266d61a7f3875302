// The hub interface: tabs added to the hub screen's rail and the docked window, removed,
// selected and decorated, another plug-in's window placed in the hub screen, the
// notification-area status, the hub window shown, minimised or closed, and the switch to
// the hub view once the tabs are ready.

#include <utility>

#include "oq/sim.h"
#include "plugintest.h"
#include "win32/activation.h"
#include "win32/iconsim.h"

namespace plugintest {
namespace {

const HINSTANCE kPictures = reinterpret_cast<HINSTANCE>(0x7100);

class HubInterfaceTest : public PluginTest {
protected:
    // Signed in, with a rail in the hub screen and the docked window made.
    void SignInWithRail() {
        SignIn();
        ASSERT_TRUE(m_hubWindowFactory->hubScreen);
        ASSERT_FALSE(m_objects->dockWindows.empty());
        m_hubId = RegisteredHubId();
        m_rail = std::make_shared<FakeTabPanel>(m_calls);
        m_hubWindowFactory->hubScreen->tabPanel = m_rail;
        m_hubWindowFactory->hubScreen->selectTabAt = [rail = m_rail.get()](int position) {
            rail->SelectAt(position);
        };
        ClearJournals();
    }

    HRESULT AddTab(DWORD tabId, const wchar_t* name, UINT dockPicture = 0) {
        return Hub()->addHubTab(HubId(), 0, tabId, 0, SysAllocString(name),
                                SysAllocString(L"https://icons/1"), 21981, dockPicture, kPictures, TRUE, -1,
                                FALSE);
    }

    com::ComPtr<IQuelvoHub> Hub() { return As<IQuelvoHub>(); }
    FakeDockWindow& Dock() { return *m_objects->dockWindows.back(); }

    // The hub id that the plug-in registered the hub with.
    DWORD RegisteredHubId() const {
        const std::vector<std::string> registered = HostCalls("IHubHost.RegisterHub(");
        return registered.empty() ? 0 : static_cast<DWORD>(std::stoul(registered.front().substr(21)));
    }
    DWORD HubId() const { return m_hubId; }

    OQ::sim::ElementSnapshot ElementOf(HVEXAWND window) const { return OQ::sim::elements(window).front(); }

    std::shared_ptr<FakeTabPanel> m_rail;
    DWORD m_hubId = 0;
};

// A tab with a dock picture gets a button in the rail and on the docked window, and the
// host its content windows; the two texts reach the rail.
TEST_F(HubInterfaceTest, AnAddedTabReachesTheRailTheDockAndTheHost) {
    SignInWithRail();
    ASSERT_EQ(AddTab(7, L"Chat", 22500), S_OK);
    ASSERT_EQ(AddTab(8, L"Calls"), S_OK);
    EXPECT_EQ(Calls("TabPanel.AddTab"),
              (std::vector<std::string>{
                  "TabPanel.AddTab(Chat, 7, https://icons/1, 21981, icon, -1, dock, no placeholder)",
                  "TabPanel.AddTab(Calls, 8, https://icons/1, 21981, icon, -1, no dock, no placeholder)"}));
    EXPECT_EQ(Calls("Dock.AddDockButton"),
              (std::vector<std::string>{"Dock.AddDockButton(7, Chat, 22500, -1)"}));
    const std::vector<std::string> created = HostCalls("IHubHost.TabCreated");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_TRUE(created[0].starts_with("IHubHost.TabCreated(7, " + std::to_string(HubId()) + ", "));
}

// The rail refuses a tab id it holds: a log line, E_FAIL, no dock button, nothing for
// the host.
TEST_F(HubInterfaceTest, ADuplicateTabIdFailsWithALogLineAndNoDockButton) {
    SignInWithRail();
    ASSERT_EQ(AddTab(7, L"Chat", 22500), S_OK);
    ClearJournals();
    EXPECT_EQ(AddTab(7, L"Chat again", 22500), E_FAIL);
    EXPECT_TRUE(Logged(L"Error adding new tab: Chat again"));
    EXPECT_TRUE(Calls("Dock.AddDockButton").empty());
    EXPECT_TRUE(HostCalls("IHubHost.TabCreated").empty());
}

// Without the host's hub interface no tab can be handed over, so none is added to the
// rail either; without the hub screen or the docked window the call fails quietly.
TEST_F(HubInterfaceTest, WithoutTheHostsHubInterfaceNoTabIsHalfAdded) {
    m_host.setInterfaceOffered(IHubHost::iid, false);
    SignInWithRail();
    EXPECT_EQ(AddTab(7, L"Chat", 22500), E_FAIL);
    EXPECT_TRUE(Calls("TabPanel.AddTab").empty());
    EXPECT_EQ(m_rail->FindTab(7), nullptr);
    EXPECT_TRUE(Calls("Dock.AddDockButton").empty());
}

TEST_F(HubInterfaceTest, WithoutTheHubScreenATabIsRefusedAndItsTextsAreFreed) {
    m_hubWindowFactory->withhold(hubwindowtest::Made::HubScreen);
    SignIn();
    EXPECT_EQ(AddTab(7, L"Chat"), E_FAIL);
    EXPECT_FALSE(Logged(L"Error adding new tab: Chat"));
}

// The first tab is selected before a removal; when that is the tab removed, the next
// one takes the selection, so no removed tab stays selected. The dock's button goes.
TEST_F(HubInterfaceTest, RemovingATabLeavesARemainingTabSelected) {
    struct Case {
        DWORD removed;
        DWORD selectedAfter;
        std::size_t selections;
    };
    const Case cases[] = {{7, 8, 2}, {8, 7, 1}};
    for (const Case& c : cases) {
        SignInWithRail();
        ASSERT_EQ(AddTab(7, L"Chat", 22500), S_OK);
        ASSERT_EQ(AddTab(8, L"Calls", 22501), S_OK);
        ClearJournals();
        EXPECT_EQ(Hub()->removeHubTab(HubId(), c.removed), S_OK);
        EXPECT_EQ(Calls("HubScreen.SelectTabAt(0)").size(), c.selections) << c.removed;
        EXPECT_EQ(m_rail->GetSelectedTabId(), c.selectedAfter) << c.removed;
        EXPECT_EQ(m_rail->FindTab(c.removed), nullptr);
        ASSERT_EQ(Dock().buttons.size(), 1u);
        EXPECT_NE(Dock().buttons.front().tabId, c.removed);
        Unload();
        TearDown();
        SetUp();
    }
}

// A selection asked to give way to an active hub window does nothing while the hub
// window is the active window.
TEST_F(HubInterfaceTest, ASelectionThatGivesWayToTheActiveHubDoesNothingThen) {
    struct Case {
        bool active;
        bool ignoreIfActive;
        bool selects;
    };
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    SignInWithRail();
    for (const Case& c : cases) {
        SetActiveWindow(c.active ? HubWindow() : Dock().window);
        m_calls->clear();
        EXPECT_EQ(Hub()->selectHubTab(HubId(), 7, TRUE, c.ignoreIfActive), S_OK);
        EXPECT_EQ(Calls("HubScreen.SelectTab").size(), c.selects ? 1u : 0u) << c.active << c.ignoreIfActive;
    }
    EXPECT_EQ(Calls("HubScreen.SelectTab"), (std::vector<std::string>{"HubScreen.SelectTab(7, focus)"}));
}

// A tab's badge reaches its button and the docked window's button; a tab behind the
// "More" button also updates that badge.
TEST_F(HubInterfaceTest, ATabsBadgeReachesItsButtonTheMoreButtonAndTheDock) {
    SignInWithRail();
    ASSERT_EQ(AddTab(7, L"Chat", 22500), S_OK);
    ClearJournals();
    EXPECT_EQ(Hub()->setHubTabBadge(HubId(), 7, 5), S_OK);
    EXPECT_EQ(m_rail->FindTab(7)->m_badgeCount, 5);
    EXPECT_TRUE(Calls("TabPanel.UpdateMoreBadge").empty());
    vexaSetWindowPos(m_rail->Button(7).GetWindow(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
    EXPECT_EQ(Hub()->setHubTabBadge(HubId(), 7, 120), S_OK);
    EXPECT_EQ(*m_calls,
              (std::vector<std::string>{"TabButton(31210).SetBadge(5)", "Dock.SetDockButtonBadge(7, 5)",
                                        "TabButton(31210).SetBadge(120)", "TabPanel.UpdateMoreBadge",
                                        "Dock.SetDockButtonBadge(7, 120)"}));
}

TEST_F(HubInterfaceTest, ATabsTextShowsInItsTextIconAndTheEmptyTextHidesIt) {
    SignInWithRail();
    ASSERT_EQ(AddTab(7, L"Chat"), S_OK);
    m_rail->Button(7).labelShown = true;
    const HVEXAWND textIcon = vexaGetDlgItem(m_rail->Button(7).GetWindow(), 24001);
    const com::Bstr text(L"12");
    EXPECT_EQ(Hub()->setHubTabText(HubId(), 7, text.Get()), S_OK);
    EXPECT_EQ(ElementOf(textIcon).text, L"12");
    EXPECT_TRUE(ElementOf(textIcon).visible);
    EXPECT_EQ(Calls("TabButton(31210).PositionTextIcon"),
              (std::vector<std::string>{"TabButton(31210).PositionTextIcon(label)"}));
    const com::Bstr empty(L"");
    EXPECT_EQ(Hub()->setHubTabText(HubId(), 7, empty.Get()), S_OK);
    EXPECT_FALSE(ElementOf(textIcon).visible);
    EXPECT_EQ(Hub()->setHubTabText(HubId(), 7, nullptr), S_OK);
    EXPECT_EQ(Hub()->setHubTabText(HubId(), 99, text.Get()), S_OK);
}

// The hint and the accessible text go to the tab's button, the accessible text also to
// the tab's dock button; the icon is handed to the rail.
TEST_F(HubInterfaceTest, HintsAndAccessibleTextsReachTheTabsButtons) {
    SignInWithRail();
    ASSERT_EQ(AddTab(7, L"Chat", 22500), S_OK);
    const com::Bstr hint(L"Chat with people");
    const com::Bstr address(L"https://icons/2");
    EXPECT_EQ(Hub()->setHubTabIcon(HubId(), 7, hint.Get(), address.Get(), 21990, kPictures), S_OK);
    EXPECT_EQ(ElementOf(m_rail->Button(7).GetWindow()).hint, L"Chat with people");
    EXPECT_EQ(Calls("TabPanel.SetTabIcon"),
              (std::vector<std::string>{"TabPanel.SetTabIcon(31210, https://icons/2, 21990, true)"}));
    const com::Bstr accessible(L"Chat, 3 unread");
    EXPECT_EQ(Hub()->sendHubTabMessage(HubId(), 7, accessible.Get()), S_OK);
    EXPECT_EQ(ElementOf(m_rail->Button(7).GetWindow()).accText, L"Chat, 3 unread");
    EXPECT_EQ(ElementOf(Dock().buttons.front().window).accText, L"Chat, 3 unread");
}

TEST_F(HubInterfaceTest, AnotherPluginsWindowGoesIntoTheHostAreaWhichThenShows) {
    SignInWithRail();
    const HWND hostArea = m_hubWindowFactory->hubScreen->GetItemWindow(22342);
    const HWND content = hubwindowtest::CreateFakeWindow(L"Presence", WS_CHILD, 70, 50, nullptr);
    EXPECT_EQ(Hub()->placeHubContent(HubId(), content), S_OK);
    EXPECT_EQ(HostCalls("IHubHost.PlaceContent").size(), 1u);
    EXPECT_NE(IsWindowVisible(hostArea), FALSE);
    DestroyWindow(content);
}

TEST_F(HubInterfaceTest, TheTrayStatusIsTakenOnlyForThePluginsOwnHub) {
    SignInWithRail();
    const com::Bstr tip(L"In a meeting");
    EXPECT_EQ(Hub()->setTrayStatus(HubId() + 1, tip.Get(), 3), E_FAIL);
    ASSERT_FALSE(win32::sim::notificationIcons().empty());
    EXPECT_EQ(win32::sim::notificationIcons().front().tip.find(L"In a meeting"), std::wstring::npos);
    EXPECT_EQ(Hub()->setTrayStatus(HubId(), tip.Get(), 3), S_OK);
    EXPECT_NE(win32::sim::notificationIcons().front().tip.find(L"In a meeting"), std::wstring::npos);
}

// The presence icon number picks the hub window's presence icon; the shell is told only of
// a change, and in team-messaging mode the icon stays as it is.
TEST_F(HubInterfaceTest, TheTrayStatusShowsThePresenceIconUnlessInTeamMessagingMode) {
    const HINSTANCE hostModule = reinterpret_cast<HINSTANCE>(0x7200);
    for (const auto& [name, iconId] :
         {std::pair{L"StatusAvailableIcon", 1}, std::pair{L"StatusAwayIcon", 2}}) {
        m_host.setHostIcon(name, hostModule, 300 + static_cast<UINT>(iconId));
        win32::sim::addModuleIcon(hostModule, 300 + static_cast<UINT>(iconId), {16, 32});
    }
    SignInWithRail();
    const HICON available = m_objects->hubWindow->GetStatusIcon(1);
    const HICON away = m_objects->hubWindow->GetStatusIcon(2);
    ASSERT_NE(available, nullptr);
    ASSERT_NE(away, nullptr);
    struct Case {
        const char* name;
        bool teamMessaging;
        INT status;
        HICON shown;
        std::size_t iconChanges;
    };
    const Case cases[] = {
        {"away", false, 2, away, 1},
        {"away again", false, 2, away, 0},
        {"available", false, 1, available, 1},
        {"team messaging keeps the icon", true, 2, available, 0},
    };
    for (const Case& c : cases) {
        m_system->setTeamMessagingMode(c.teamMessaging);
        win32::sim::clearJournal();
        EXPECT_EQ(Hub()->setTrayStatus(HubId(), nullptr, c.status), S_OK) << c.name;
        ASSERT_EQ(win32::sim::notificationIcons().size(), 1u) << c.name;
        EXPECT_EQ(win32::sim::notificationIcons().front().icon, c.shown) << c.name;
        EXPECT_EQ(LinesStartingWith(win32::sim::journalTexts(), "Shell_NotifyIconW(NIM_MODIFY").size(),
                  c.iconChanges)
            << c.name;
    }
}

// Another plug-in's hold reaches the automatic-logout controller of the signed-in
// period under its reason, and so does its end.
TEST_F(HubInterfaceTest, TheAutomaticLogoutHoldReachesTheController) {
    m_framework.config()->set(L"ForceLogoutTimerDesktop", L"30");
    SignInWithRail();
    ASSERT_FALSE(m_hubWindowFactory->automaticLogout.expired());
    const com::Bstr reason(L"call in progress");
    EXPECT_EQ(Hub()->suspendAutoLogout(HubId(), reason.Get(), true), S_OK);
    EXPECT_EQ(Hub()->suspendAutoLogout(HubId(), reason.Get(), false), S_OK);
    EXPECT_EQ(Calls("AutomaticLogout(1800000).suspend"),
              (std::vector<std::string>{"AutomaticLogout(1800000).suspend(call in progress)"}));
    EXPECT_EQ(Calls("AutomaticLogout(1800000).resume"),
              (std::vector<std::string>{"AutomaticLogout(1800000).resume(call in progress)"}));
}

// 0 minimises, 1 brings the window back from the notification area, 2 closes as the
// system menu does (never a restore), anything else does nothing.
TEST_F(HubInterfaceTest, ShowingTheHubWindowFollowsTheMode) {
    SignInWithRail();
    ASSERT_EQ(Hub()->showHubWindow(HubId(), 0), S_OK);
    EXPECT_NE(IsIconic(HubWindow()), FALSE);
    ASSERT_EQ(Hub()->showHubWindow(HubId(), 1), S_OK);
    EXPECT_EQ(IsIconic(HubWindow()), FALSE);
    EXPECT_NE(IsWindowVisible(HubWindow()), FALSE);
    win32::sim::clearJournal();
    ASSERT_EQ(Hub()->showHubWindow(HubId(), 2), S_OK);
    EXPECT_FALSE(win32::sim::journal().empty());
    const bool visibleAfterClose = IsWindowVisible(HubWindow()) != FALSE;
    const bool iconicAfterClose = IsIconic(HubWindow()) != FALSE;
    win32::sim::clearJournal();
    ASSERT_EQ(Hub()->showHubWindow(HubId(), 3), S_OK);
    EXPECT_TRUE(win32::sim::journal().empty());
    EXPECT_EQ(IsWindowVisible(HubWindow()) != FALSE, visibleAfterClose);
    EXPECT_EQ(IsIconic(HubWindow()) != FALSE, iconicAfterClose);
}

// The tabs are ready from the start, so the switch waits for sign-in, except in
// "phone_mode" (exactly so), which switches at once.
TEST_F(HubInterfaceTest, PhoneModeSwitchesToTheHubViewBeforeSignIn) {
    const std::pair<const wchar_t*, std::size_t> cases[] = {{L"phone_mode", 1}, {L"Phone_Mode", 0}, {L"", 0}};
    for (const auto& [mode, switches] : cases) {
        m_framework.config()->set(L"ProductMode", mode);
        Init();
        Start();
        m_calls->clear();
        EXPECT_EQ(Hub()->setTabReady(0, 7), S_OK);
        EXPECT_EQ(Calls("Lifecycle.OnSwitchedToHubView").size(), switches) << hubwindowtest::Narrow(mode);
        Unload();
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace plugintest
