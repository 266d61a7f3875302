// The start, login and logout hand-shake and the unload.

#include "oq/sim.h"
#include "pluginresources/sim.h"
#include "plugintest.h"
#include "quelvoutils/registryutils.h"
#include "win32/registrysim.h"
#include "win32/shell.h"

namespace plugintest {
namespace {

constexpr const wchar_t* kSecurePhoneKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\QuelvoSecurePhone";

class HandshakeTest : public PluginTest {
protected:
    std::size_t LoginNotifications() const { return HostCalls("IPluginRuntime.NotifyLoginCompleted").size(); }

    // The docked windows that still have a window.
    std::size_t LiveDockWindows() const {
        return static_cast<std::size_t>(
            std::count_if(m_objects->dockWindows.begin(), m_objects->dockWindows.end(),
                          [](const auto& dock) { return IsWindow(dock->window) != FALSE; }));
    }

    static std::wstring StoredSecurePhone() {
        return quelvoutils::RegistryUtils::readRegistryKeyStringValue(HKEY_CURRENT_USER, kSecurePhoneKey, L"",
                                                                      KEY_READ);
    }
};

// The start hands the diagnostics folders to the runtime, the messaging log last, and
// tells the host that the sign-in menu is loaded when the hub window has its menus.
TEST_F(HandshakeTest, TheStartHandsTheDiagnosticsFoldersToTheRuntime) {
    Init();
    m_host.clearJournal();
    Start();
    const std::string logs = "/sim/home/AppData/Local/Korvath/Korvath Quelvo/Logs/";
    const std::vector<std::string> folders = HostCalls("IPluginRuntime.AddDiagnosticsFolder");
    ASSERT_EQ(folders.size(), 6u);
    EXPECT_EQ(folders[0],
              "IPluginRuntime.AddDiagnosticsFolder(\"" + logs + "OstrevanCpp\", \"OstrevanCpp\")");
    EXPECT_TRUE(folders[1].ends_with("OstrevanCpp\", \"OstrevanCpp/Performance\")")) << folders[1];
    EXPECT_TRUE(folders[2].ends_with("OstrevanCPP\", \"OstrevanCppRoaming\")")) << folders[2];
    EXPECT_TRUE(folders[3].ends_with(", \"Bootstrap\")")) << folders[3];
    EXPECT_TRUE(folders[4].ends_with(", \"Diagnostics\")")) << folders[4];
    EXPECT_EQ(folders[5], "IPluginRuntime.AddDiagnosticsFolder(\"" + logs + "Brisel\", \"Brisel\")");
    EXPECT_EQ(
        HostCalls("IQuelvoShellMenuEvents.onMenuLoaded"),
        (std::vector<std::string>{"IQuelvoShellMenuEvents.onMenuLoaded(901, \"LoginWindowMenu\", payload)"}));
}

// Whichever of the start and the login success comes second runs the notification.
TEST_F(HandshakeTest, LoginSuccessBeforeOrAfterTheStartNotifiesTheLoginOnce) {
    for (const bool loginFirst : {true, false}) {
        Init();
        if (loginFirst) {
            LoginSuccess();
            EXPECT_EQ(LoginNotifications(), 0u);
            Start();
        } else {
            Start();
            EXPECT_EQ(LoginNotifications(), 0u);
            LoginSuccess();
        }
        EXPECT_EQ(LoginNotifications(), 1u) << loginFirst;
        EXPECT_EQ(HostCalls("IHubHost.RegisterHub"),
                  (std::vector<std::string>{HostCalls("IHubHost.RegisterHub")[0]}));
        Unload();
        Release();
        m_host.clearJournal();
        m_initialised = m_unloaded = false;
        Create();
    }
}

// The login notification: the mode and messaging setting reach the runtime, the hub
// and the two search areas are registered, the hub screen and a docked window are
// made, and the hub's search box gets the focus.
TEST_F(HandshakeTest, TheLoginNotificationRegistersTheHubAndItsSearchAreas) {
    m_system->setProductMode("Phone_Mode");
    m_framework.config()->set(L"IM_Enabled", L"TRUE");
    Init();
    Start();
    m_calls->clear();
    LoginSuccess();
    EXPECT_EQ(HostCalls("IPluginRuntime.SetInstantMessagingEnabled"),
              (std::vector<std::string>{"IPluginRuntime.SetInstantMessagingEnabled(true)"}));
    EXPECT_EQ(HostCalls("IPluginRuntime.SetProductMode"),
              (std::vector<std::string>{"IPluginRuntime.SetProductMode(\"phone_mode\")"}));
    EXPECT_EQ(HostCalls("ISearchAreaHost.RegisterSearchArea").size(), 2u);
    EXPECT_EQ(Calls("HubScreen.InitView").size(), 1u);
    EXPECT_EQ(Calls("Dock.Create"), (std::vector<std::string>{"Dock.Create(DockWindow, 20423)"}));
    EXPECT_EQ(HostCalls("ISearchAreaHost.FocusSearchBox").size(), 1u);
    EXPECT_EQ(Calls("ImpServices.SetPhoneNumberReplacementFormat"),
              (std::vector<std::string>{"ImpServices.SetPhoneNumberReplacementFormat(empty)"}));
}

TEST_F(HandshakeTest, SigningOutAndInAgainGivesANewDockedWindowAndDestroysTheOld) {
    SignIn();
    ASSERT_EQ(m_objects->dockWindows.size(), 1u);
    const HWND first = m_objects->dockWindows[0]->window;
    ASSERT_EQ(m_plugin->loggedOut(), S_OK);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(Calls("Lifecycle.OnSignOutRequested").size(), 1u);
    LoginSuccess();
    ASSERT_EQ(m_objects->dockWindows.size(), 2u);
    EXPECT_TRUE(IsWindow(m_objects->dockWindows[1]->window));
    EXPECT_EQ(LoginNotifications(), 2u);
}

// A second login success without a sign-out between runs the notification again but
// leaves one docked window and one hub screen: the window mode makes the hub screen
// anew, the earlier one destroyed first.
TEST_F(HandshakeTest, ASecondLoginSuccessWithoutLogoutCreatesNothingTwice) {
    SignIn();
    LoginSuccess();
    EXPECT_EQ(LoginNotifications(), 2u);
    EXPECT_EQ(m_objects->dockWindows.size(), 2u);
    EXPECT_EQ(LiveDockWindows(), 1u);
    EXPECT_EQ(Calls("Factory.CreateHubScreenView").size(), 2u);
    EXPECT_EQ(Calls("HubScreen.DestroyView").size(), 1u);
}

TEST_F(HandshakeTest, AForcedLogoutAsksTheLifeCycleForAForcedSignOutWithTheReason) {
    SignIn();
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    m_objects->logoutListener->forced = true;
    m_objects->logoutListener->reason = L"You have been signed out";
    ASSERT_EQ(m_plugin->loggedOut(), S_OK);
    EXPECT_EQ(Calls("Lifecycle.OnForcedSignOutRequested"),
              (std::vector<std::string>{"Lifecycle.OnForcedSignOutRequested(You have been signed out)"}));
    EXPECT_TRUE(Calls("Lifecycle.OnSignOutRequested").empty());
}

// loggedIn makes the login-time listener and subscriptions; loggedOut ends them all.
TEST_F(HandshakeTest, LoggedInSubscribesAndLoggedOutEndsEveryLoginTimeSubscription) {
    m_system->setTeamMessagingMode(true);
    SignIn();
    // The host's main icon comes after start-up: in team-messaging mode loggedIn shows it.
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x5000);
    m_host.setHostIcon(L"MainIcon", module, 7);
    const HICON mainIcon =
        pluginresources::sim::addIcon(module, 7, pluginresources::IconsUtils::IconSize::Large);
    ASSERT_NE(win32::sim::notificationIcons().at(0).icon, mainIcon);
    m_calls->clear();
    win32::sim::clearJournal();
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    EXPECT_EQ(Calls("ImpServices."), (std::vector<std::string>{"ImpServices.SetTeamMessagingMode(true)",
                                                               "ImpServices.ApplyLoginSettings"}));
    EXPECT_EQ(m_presence->forcedLogoutCallbacks().size(), 1u);
    EXPECT_EQ(m_telephony->connectionStatusSubscriberCount(), 1u);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"EnableConvertNumberToURI"), 1u);
    EXPECT_EQ(Calls("Lifecycle.SetSecurePhoneCertificatePresent"),
              (std::vector<std::string>{"Lifecycle.SetSecurePhoneCertificatePresent(false)"}));
    EXPECT_EQ(win32::sim::notificationIcons().at(0).icon, mainIcon);

    // A second loggedIn replaces the listener and the subscriptions, it does not add.
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    EXPECT_EQ(m_presence->forcedLogoutCallbacks().size(), 1u);
    EXPECT_EQ(m_telephony->connectionStatusSubscriberCount(), 1u);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"EnableConvertNumberToURI"), 1u);

    m_telephony->setDevicePresent(true);
    m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
    win32::sim::pump();
    EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), 1u);

    ASSERT_EQ(m_plugin->loggedOut(), S_OK);
    EXPECT_TRUE(m_presence->forcedLogoutCallbacks().empty());
    EXPECT_EQ(m_telephony->connectionStatusSubscriberCount(), 0u);
    EXPECT_EQ(m_telephony->deviceChangeSubscriberCount(), 0u);
    EXPECT_EQ(m_telephony->securePhoneSubscriberCount(), 0u);
    EXPECT_EQ(m_framework.config()->subscriberCount(L"EnableConvertNumberToURI"), 0u);
}

// The secure mode reaches the registry and the life cycle only when it differs from
// what the registry keeps.
TEST_F(HandshakeTest, TheSecurePhoneFlagIsWrittenOnlyWhenTheSecureModeChanges) {
    SignIn();
    ASSERT_EQ(m_plugin->loggedIn(), S_OK);
    m_telephony->setDevicePresent(true);
    m_calls->clear();
    m_telephony->reportConnectionStatus(QarnUnified::TelephonyService::CONNECTED);
    win32::sim::pump();
    EXPECT_EQ(StoredSecurePhone(), L"");
    EXPECT_TRUE(Calls("Lifecycle.SetSecurePhoneCertificatePresent").empty());

    const struct {
        bool secureMode;
        const wchar_t* stored;
        std::vector<std::string> calls;
    } cases[] = {
        {true, L"true", {"Lifecycle.SetSecurePhoneCertificatePresent(true)"}},
        {true, L"true", {}},
        {false, L"false", {"Lifecycle.SetSecurePhoneCertificatePresent(false)"}},
    };
    for (const auto& c : cases) {
        m_calls->clear();
        m_telephony->setSoftphoneSecureMode(c.secureMode);
        win32::sim::pump();
        EXPECT_EQ(StoredSecurePhone(), c.stored) << c.secureMode;
        EXPECT_EQ(*m_calls, c.calls) << c.secureMode;
    }
    std::vector<REGSAM> writes;
    for (const win32::sim::RegistryOpening& opening : win32::sim::registryOpenings()) {
        if (opening.path.ends_with(L"QuelvoSecurePhone") && (opening.access & KEY_SET_VALUE) != 0) {
            writes.push_back(opening.access);
        }
    }
    EXPECT_EQ(writes, (std::vector<REGSAM>{KEY_WRITE, KEY_WRITE}));
}

// The end of the life cycle reaches the runtime's clean-up only once the hub window is
// gone, that is after unload.
TEST_F(HandshakeTest, TheShutdownEventReachesTheCleanUpOnlyAfterUnload) {
    Init();
    Start();
    Report(&ILifecycleControllerObserver::OnReadyForShutdown);
    EXPECT_EQ(HostCalls("IPluginRuntime.FireLocalEvent(\"shutDownEventName\""),
              (std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"shutDownEventName\", 0, 0)"}));
    EXPECT_TRUE(HostCalls("IPluginRuntime.ReadyForCleanup").empty());
    Unload();
    Report(&ILifecycleControllerObserver::OnReadyForShutdown);
    EXPECT_EQ(HostCalls("IPluginRuntime.ReadyForCleanup").size(), 1u);
    EXPECT_TRUE(Logged(L"Telling runtime that we are ready to be cleaned up."));
}

// The caller's flag is set before the controller stops; the hub window ignores its own
// messages while it is hidden, so hiding it saves no closed state.
TEST_F(HandshakeTest, UnloadSetsTheFlagBeforeStoppingAndHidesTheWindowQuietly) {
    SignIn();
    ShowWindow(HubWindow(), SW_SHOW);
    win32::sim::pump();
    ASSERT_EQ(pluginutils::sim::savedWindowInfo(L"HubWindow")->state,
              pluginutils::IZizurWindowInfo::RESTORED);
    bool unloaded = false;
    m_objects->controller->unloadFlag = &unloaded;
    ASSERT_EQ(m_plugin->unloadPlugin(&unloaded), S_OK);
    m_unloaded = true;
    EXPECT_EQ(Calls("Lifecycle.Stop"), (std::vector<std::string>{"Lifecycle.Stop(unloaded true)"}));
    EXPECT_EQ(pluginutils::sim::savedWindowInfo(L"HubWindow")->state,
              pluginutils::IZizurWindowInfo::RESTORED);
    EXPECT_TRUE(win32::sim::windows().empty());
    EXPECT_TRUE(pluginutils::sim::registeredCommands().empty());
    EXPECT_TRUE(win32::sim::notificationIcons().empty());
    EXPECT_FALSE(OQ::sim::isDirect2dInitialised());
    EXPECT_TRUE(OQ::sim::loadedResources().empty());
}

}  // namespace
}  // namespace plugintest
