// The dock, tab-label, dock-position, options and sign-out commands of the hub window,
// and the heights of the tab rail's notification and proximity slots that follow the
// tab labels.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/optionsdialoghost.h"
#include "hubwindow/hubwindowmessages.h"
#include "hubwindow/tablabels.h"
#include "hubwindowtest.h"
#include "qarn/simsystemservice.h"

namespace hubwindowtest {
namespace {

// The menu item inverts what is in effect, which is the user's choice if there is one and
// otherwise the administrator's value, and it stores the result as the user's choice. A change by
// the administrator counts only while the user has chosen nothing, and it is never stored as a
// user's choice.
TEST(TabLabels, TheUsersChoiceWinsOverTheAdministratorsAndTheMenuItemTurnsItOver) {
    struct Case {
        const char* name;
        bool fromMenu;
        std::optional<bool> userChoice;
        bool administratorShows;
        // Empty means that nothing is to be changed, as when the administrator's value changes
        // after the user has chosen.
        std::optional<TabLabelChange> expected;
    };
    const Case cases[] = {
        {"menu, user unset, administrator off", true, std::nullopt, false, TabLabelChange{true, true}},
        {"menu, user unset, administrator on", true, std::nullopt, true, TabLabelChange{false, false}},
        {"menu, user off, administrator on", true, false, true, TabLabelChange{true, true}},
        {"menu, user on, administrator off", true, true, false, TabLabelChange{false, false}},
        {"administrator on, user unset", false, std::nullopt, true, TabLabelChange{std::nullopt, true}},
        {"administrator off, user unset", false, std::nullopt, false, TabLabelChange{std::nullopt, false}},
        {"administrator on, user off", false, false, true, std::nullopt},
        {"administrator off, user on", false, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TabLabelChange> change =
            DecideTabLabels(c.fromMenu, c.userChoice, c.administratorShows);
        // Has to be an ASSERT: the block below reads c.expected whenever a change came back, so a
        // mismatch must end the test first.
        ASSERT_EQ(change.has_value(), c.expected.has_value()) << c.name;
        if (change) {
            EXPECT_EQ(change->userChoice, c.expected->userChoice) << c.name;
            EXPECT_EQ(change->labelsShown, c.expected->labelsShown) << c.name;
        }
    }
    // These two heights are what the slot checks in the rest of the tests expect.
    EXPECT_EQ(RailSlotHeight(true), 60);
    EXPECT_EQ(RailSlotHeight(false), 45);
}

// Each test starts with a created window and a hub screen whose slots can be measured, and with
// empty journals.
class HubWindowCommandsTest : public HubWindowTest {
protected:
    // The system service is provided before the window is created. The journals are cleared last,
    // so that calls made while setting up do not count in the tests' exact comparisons.
    void SetUp() override {
        HubWindowTest::SetUp();
        ProvideSystemService();
        Create();
        m_window->CreateHubScreenView();
        ClearJournals();
    }

    std::wstring Config(const wchar_t* key) const {
        return m_framework.config()->getConfigValue(key)->getValue();
    }

    // The height of a rail slot of the hub screen, in the window class library's units.
    int SlotHeight(int item) const {
        // Read from the layout itself and not from a recorded call, so it shows the height that is
        // really in effect.
        VEXARECTF rect;
        vexaGetWindowRect(vexaGetDlgItem(m_factory->hubScreen->layout, item), &rect);
        return static_cast<int>(rect.bottom - rect.top);
    }

    // Tests ask the window for the id of a command, so they do not depend on particular id values.
    DWORD Id(HubMenuCommand command) const { return m_window->MenuCommand(command).id; }
};

// The value and the event have to agree on each turn: TRUE goes with the show event and FALSE with
// the hide event, one event for each command.
TEST_F(HubWindowCommandsTest, TheDockedWindowCommandTurnsTheValueOverAndTellsThePluginObject) {
    m_window->OnMenuCommand(Id(ShowDockedWindowCommand));
    EXPECT_EQ(Config(L"DockedWindow"), L"TRUE");
    m_window->OnMenuCommand(Id(ShowDockedWindowCommand));
    EXPECT_EQ(Config(L"DockedWindow"), L"FALSE");
    EXPECT_EQ(HostCalls("IPluginRuntime.FireLocalEvent"),
              (std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"showDockedWindowEvent\", 0, 0)",
                                        "IPluginRuntime.FireLocalEvent(\"hideDockedWindowEvent\", 0, 0)"}));
    // Another id does nothing.
    ClearJournals();
    // The handler is called directly, past the dispatch in OnMenuCommand, so that its own check of
    // the id is what gets tested.
    m_window->OnShowDockedWindow(Id(ShowTabButtonText));
    EXPECT_TRUE(HostCalls("IPluginRuntime.FireLocalEvent").empty());
}

TEST_F(HubWindowCommandsTest, EachDockPositionCommandWritesItsText) {
    const std::pair<HubMenuCommand, const wchar_t*> cases[] = {
        {AlignDockTopLeftCommand, L"TopLeft"},         {AlignDockTopRightCommand, L"TopRight"},
        {AlignDockTopCenterCommand, L"TopCenter"},     {AlignDockRightTopCommand, L"RightTop"},
        {AlignDockRightMiddleCommand, L"RightMiddle"}, {AlignDockRightBottomCommand, L"RightBottom"},
    };
    for (const auto& [command, value] : cases) {
        m_window->OnMenuCommand(Id(command));
        EXPECT_EQ(Config(L"DockedWindowPosition"), value);
    }
    // An id that is not a dock position must leave the value alone, so the text of the loop's last
    // case, RightBottom, is still there.
    m_window->AlignDock(Id(ShowDockedWindowCommand));
    EXPECT_EQ(Config(L"DockedWindowPosition"), L"RightBottom");
}

// The menu item follows the labels once the host has loaded the menus.
TEST_F(HubWindowCommandsTest, TheTabLabelItemWritesTheUsersChoiceSizesBothSlotsAndChecksTheItem) {
    m_factory->menus->shellMenusLoaded = true;
    m_framework.config()->set(L"ShowTabLabel", L"FALSE");
    ClearJournals();
    m_window->OnMenuCommand(Id(ShowTabButtonText));
    EXPECT_EQ(Config(L"TabButtonText"), L"TRUE");
    // 27027 and 22380 are the rail's two slots, which must always get the same height.
    EXPECT_EQ(SlotHeight(27027), 60);
    EXPECT_EQ(SlotHeight(22380), 60);
    EXPECT_EQ(HostCalls("IQuelvoShellMenu.updateMenuItem"),
              (std::vector<std::string>{"IQuelvoShellMenu.updateMenuItem(900, " +
                                        Number(Id(ShowTabButtonText)) + ", \"Show &label\", true, true)"}));

    ClearJournals();
    m_window->OnMenuCommand(Id(ShowTabButtonText));
    EXPECT_EQ(Config(L"TabButtonText"), L"FALSE");
    EXPECT_EQ(SlotHeight(27027), 45);
    EXPECT_EQ(SlotHeight(22380), 45);
    EXPECT_EQ(HostCalls("IQuelvoShellMenu.updateMenuItem").size(), 1u);

    // The administrator's value no longer counts.
    ClearJournals();
    // The administrator's TRUE would mean a height of 60. The user's stored FALSE wins, so the
    // slots stay at 45 and the menu is not touched.
    m_framework.config()->set(L"ShowTabLabel", L"TRUE");
    win32::sim::pump();
    EXPECT_EQ(SlotHeight(27027), 45);
    EXPECT_TRUE(HostCalls("IQuelvoShellMenu.").empty());
}

// Before the host has loaded the menus only the heights change.
TEST_F(HubWindowCommandsTest, TheAdministratorsValueSizesTheSlotsAndReachesTheMenuOnlyOnceLoaded) {
    m_framework.config()->set(L"ShowTabLabel", L"FALSE");
    win32::sim::pump();
    EXPECT_EQ(SlotHeight(27027), 45);
    EXPECT_EQ(SlotHeight(22380), 45);
    EXPECT_TRUE(HostCalls("IQuelvoShellMenu.").empty());
    // Following the administrator must not write a user's choice; a stored one would shut out
    // later changes by the administrator.
    EXPECT_FALSE(m_framework.config()->getConfigValue(L"TabButtonText")->isDefined());

    m_factory->menus->shellMenusLoaded = true;
    // The value has to change again here, because it is the change that brings about the menu
    // update.
    m_framework.config()->set(L"ShowTabLabel", L"TRUE");
    win32::sim::pump();
    EXPECT_EQ(SlotHeight(27027), 60);
    EXPECT_EQ(HostCalls("IQuelvoShellMenu.updateMenuItem").size(), 1u);
}

// The login success sizes the slots by the same rule when the host takes the status bars.
TEST_F(HubWindowCommandsTest, LoginSuccessSizesTheSlotsByTheTabLabelRule) {
    struct Case {
        const wchar_t* userChoice;  // null: unset
        const wchar_t* administrator;
        int height;
    };
    const Case cases[] = {
        {nullptr, L"TRUE", 60}, {nullptr, L"FALSE", 45}, {L"FALSE", L"TRUE", 45}, {L"TRUE", L"FALSE", 60}};
    for (const Case& c : cases) {
        if (c.userChoice != nullptr) {
            m_framework.config()->set(L"TabButtonText", c.userChoice);
        } else {
            // The cases share one configuration, so an unset choice has to be removed explicitly
            // in case an earlier one left it behind.
            m_framework.config()->unset(L"TabButtonText");
        }
        m_framework.config()->set(L"ShowTabLabel", c.administrator);
        // Lets the change of the configuration finish first, so that it cannot size the slots
        // after they are set to 1 below.
        win32::sim::pump();
        // A height of 1 matches neither 45 nor 60, so only the login success can produce the
        // expected height.
        vexaSetWindowPos(vexaGetDlgItem(m_factory->hubScreen->layout, 27027), nullptr, 0, 0, 70, 1,
                         SWP_NOMOVE);
        vexaSetWindowPos(vexaGetDlgItem(m_factory->hubScreen->layout, 22380), nullptr, 0, 0, 70, 1,
                         SWP_NOMOVE);
        m_window->OnLoginSuccess();
        EXPECT_EQ(SlotHeight(27027), c.height) << c.administrator;
        EXPECT_EQ(SlotHeight(22380), c.height) << c.administrator;
    }
}

// The sign-out request reaches the host only while the framework reports the user signed
// in; the clean-up runs every time.
TEST_F(HubWindowCommandsTest, SigningOutTwiceAsksTheHostOnceAndCleansUpTwice) {
    m_framework.config()->set(L"ForceLogoutTimerDesktop", L"10");
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    m_window->OnLoginSuccess();
    ASSERT_FALSE(m_factory->automaticLogout.expired());
    ASSERT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 1u);
    ClearJournals();

    Send(WM_HUB_SIGN_OUT);
    EXPECT_EQ(HostCalls("IHubHost.SignOutHub"), (std::vector<std::string>{"IHubHost.SignOutHub(7)"}));
    EXPECT_EQ(HostCalls("IPluginRuntime.SignOutCompleted").size(), 1u);
    // The configured 10 became 10 * 60 * 1000 = 600000 when the timer was made.
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"AutomaticLogout(600000).destroyed"}));
    EXPECT_EQ(m_framework.config()->subscriberCount(L"ForceLogoutTimerDesktop"), 0u);
    EXPECT_FALSE(m_window->IsSignedIn());
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"}));

    // The state is set by hand, since it decides whether the second request may reach the host.
    m_system->setSignInState(static_cast<QarnUnified::SignInState>(0));
    ClearJournals();
    Send(WM_HUB_SIGN_OUT);
    EXPECT_TRUE(HostCalls("IHubHost.").empty());
    EXPECT_TRUE(HostCalls("IPluginRuntime.SignOutCompleted").empty());
    EXPECT_TRUE(Logged(L"Not logged in, ignoring signout from file menu"));
    // The first sign-out already destroyed the automatic logout, so the second has nothing left to
    // destroy.
    EXPECT_TRUE(m_calls->empty());
    EXPECT_EQ(m_system->calls(), (std::vector<std::string>{"SystemService.signOut(false)"}));
    // The view stays until the host reports the sign-out.
    EXPECT_TRUE(Calls("HubScreen.HideView").empty());
}

// The window from SetUp() is taken down and a new one created after the interface is withdrawn, so
// that it never sees a host that offers it.
TEST_F(HubWindowCommandsTest, WithoutTheHubInterfaceTheRuntimeStillHearsOfTheSignOut) {
    DestroyWindow(Window());
    m_window.reset();
    m_host.setInterfaceOffered(IHubHost::iid, false);
    Create();
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    ClearJournals();
    m_window->OnSignOut();
    EXPECT_TRUE(Logged(L"Hub events interface is NULL."));
    // The missing interface must not end the sign-out early: the runtime is still told, exactly
    // once.
    EXPECT_EQ(HostCalls("IPluginRuntime.SignOutCompleted").size(), 1u);
}

// The jump list's "sigout" task signs out as the menus do.
TEST_F(HubWindowCommandsTest, TheJumpListsSignOutTaskSignsOut) {
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    m_window->OnLoginSuccess();
    ClearJournals();
    // Runs the action of the item found by its argument. If no item had that argument, no action
    // would run and the count below would fail.
    for (const pluginutils::TaskBarMenu::Item& item : pluginutils::sim::taskBarMenuItems()) {
        if (item.argument == L"sigout") {
            item.action();
        }
    }
    EXPECT_EQ(HostCalls("IHubHost.SignOutHub").size(), 1u);
}

// The empty text asks for the default tab. The interface is withdrawn from the same window,
// without creating it again, so the handler has to notice the loss when it is called and make no
// call to the host.
TEST_F(HubWindowCommandsTest, OptionsOpenTheHostsDialogAtItsDefaultTabWhenTheHostHasOne) {
    Send(WM_HUB_OPEN_OPTIONS);
    EXPECT_EQ(HostCalls("IOptionsDialogHost."),
              (std::vector<std::string>{"IOptionsDialogHost.OpenOptionsDialog(\"\")"}));
    m_host.setInterfaceOffered(IOptionsDialogHost::iid, false);
    ClearJournals();
    m_window->OnOpenOptions();
    EXPECT_TRUE(HostCalls("IOptionsDialogHost.").empty());
    EXPECT_TRUE(Logged(L"CHubWindow::OnOpenOptions."));
}

}  // namespace
}  // namespace hubwindowtest
