// The hub window's handlers: activation and its hot keys, the high-contrast switch, the
// notification-area icon, the exit, detailed logging, the focus target and the
// "ShowHubWindow" command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hubwindow/hubwindowmessages.h"
#include "hubwindow/showhubwindowcommand.h"
#include "hubwindowtest.h"
#include "oq/skincolorutils.h"
#include "win32/activation.h"
#include "win32/hotkey.h"
#include "win32/shell.h"

namespace hubwindowtest {
namespace {

using pluginutils::IZizurWindowInfo;

// Runs the window's handlers against simulated services. The presence and logger services go into
// the framework before Create() so that the window finds them while it wires itself up, and the
// journals are cleared afterwards so that a test sees what its own messages cause. A test then
// sends a message and reads the result from the journals: m_calls for the objects the factory
// made, HostCalls for the host and DesktopCalls for the simulated desktop.
class HandlersTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        m_framework.setService(QarnUnified::PresenceService::TypeName, m_presence);
        m_framework.setService(QarnUnified::LoggerService::TypeName, m_logger);
        Create();
        ClearJournals();
    }

    // Filters the host's journal by call name and keeps the order, so a test can compare the whole
    // sequence of notices. The argument is the state told to the host: 0 minimised, 1 shown, 2
    // activated, 3 deactivated.
    std::vector<std::string> Notices() const { return HostCalls("IPluginRuntime.NotifyHubWindow"); }

    // The icon's message has no fixed number. RegisterWindowMessageW gives the same number for the
    // same string, which is how the test and the window agree on it. The icon's id travels in
    // wParam and the mouse message in lParam.
    LRESULT TrayMessage(WPARAM iconId, UINT mouseMessage) {
        return Send(RegisterWindowMessageW(L"WM_TRAYICON"), iconId, mouseMessage);
    }

    std::shared_ptr<QarnUnified::sim::SimPresenceService> m_presence =
        std::make_shared<QarnUnified::sim::SimPresenceService>();
    std::shared_ptr<QarnUnified::sim::SimLoggerService> m_logger =
        std::make_shared<QarnUnified::sim::SimLoggerService>();
};

TEST_F(HandlersTest, ActivationRegistersTheHotKeysAndDeactivationRemovesThem) {
    // Showing the window also activates it, so the hot keys are registered by the activation
    // handler and not by a direct call from the test.
    ShowWindow(Window(), SW_SHOW);
    ASSERT_EQ(win32::sim::hotKeys().size(), 7u);
    std::vector<std::pair<int, UINT>> registered;
    for (const win32::sim::HotKey& hotKey : win32::sim::hotKeys()) {
        registered.emplace_back(hotKey.id, hotKey.key);
    }
    // Ids and keys are compared in the order of registration. E and S each appear twice under
    // different ids, so a hot key is told apart by its id and not by its letter.
    EXPECT_EQ(registered, (std::vector<std::pair<int, UINT>>{{0xB001, 'D'},
                                                             {0xB002, 'C'},
                                                             {0xB003, 'F'},
                                                             {0xB004, 'E'},
                                                             {0xB005, 'E'},
                                                             {0xB006, 'S'},
                                                             {0xB007, 'S'}}));
    // The modifiers are checked for the first and the last entry. MOD_NOREPEAT keeps a held key
    // combination from sending WM_HOTKEY over and over.
    EXPECT_EQ(win32::sim::hotKeys()[0].modifiers, MOD_NOREPEAT | MOD_CONTROL | MOD_SHIFT);
    EXPECT_EQ(win32::sim::hotKeys()[6].modifiers, MOD_NOREPEAT | MOD_ALT | MOD_SHIFT);
    EXPECT_EQ(m_host.firedEvents(), std::vector<std::wstring>{L"onSystemTrayHubActivate"});
    EXPECT_EQ(m_calls->front(), "TaskBarIcon.setFlashingState(false)");

    // Another program's window coming to the front deactivates the hub window. Registered hot keys
    // work across the whole desktop, so keeping them would take these combinations away from the
    // program the user is now in.
    win32::sim::activateByUser(win32::sim::addForeignWindow({}));
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"IPluginRuntime.NotifyHubWindow(2)",
                                                   "IPluginRuntime.NotifyHubWindow(3)"}));
    EXPECT_EQ(m_presence->calls(), (std::vector<std::string>{"setIsPresenceVisibleOnClient(true)",
                                                             "setIsPresenceVisibleOnClient(false)"}));
    // Handling WM_HOTKEY does not depend on the registration: a message that still arrives after
    // the deactivation is passed on with its id, 0xB003, which is 45059 in decimal.
    Send(WM_HOTKEY, 0xB003);
    EXPECT_EQ(m_calls->back(), "Shortcuts.OnHotKey(45059)");
}

TEST_F(HandlersTest, ActivationWhileMinimisedCountsAsDeactivation) {
    // The high word of WM_ACTIVATE's wParam says whether the window is minimised. With 1 there,
    // both kinds of activation take the deactivation path, so no hot keys are registered and no
    // activation event is fired. Two messages give two notices, so repeated states are not merged.
    Send(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 1));
    Send(WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1));
    EXPECT_TRUE(win32::sim::hotKeys().empty());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"IPluginRuntime.NotifyHubWindow(3)",
                                                   "IPluginRuntime.NotifyHubWindow(3)"}));
    EXPECT_TRUE(m_host.firedEvents().empty());
}

TEST_F(HandlersTest, ActivationGivesTheFocusBackToTheRememberedWindowAfterTheMessage) {
    const HVEXAWND title = vexaGetDlgItem(m_window->m_hVexaWnd, 22327);
    Send(WM_HUB_SET_FOCUS_TARGET, reinterpret_cast<WPARAM>(title));
    ShowWindow(Window(), SW_SHOW);
    // The focus is not set inside the activation message. The handler queues that step, so the
    // focus is still empty here and reaches the title element once the queue is pumped.
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
    win32::sim::pump();
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), title);

    // A hidden target gets no focus.
    OQ::CVexaApp::GetCurrentSession()->SetFocus(nullptr);
    // The focus was cleared just before, so an empty focus at the end shows that the hidden
    // element was passed over. The window is already active by now, which is why the activation is
    // sent directly instead of through ShowWindow.
    Send(WM_HUB_SET_FOCUS_TARGET, reinterpret_cast<WPARAM>(vexaGetDlgItem(m_window->m_hVexaWnd, 22351)));
    Send(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0));
    win32::sim::pump();
    EXPECT_EQ(OQ::CVexaApp::GetCurrentSession()->GetFocus(), nullptr);
}

// One switch of the high-contrast setting. theme and backup are the configuration values before
// it, on is its direction, and the remaining fields are the values and the skin theme expected
// after it.
struct HighContrastCase {
    const char* name;
    const wchar_t* theme;
    const wchar_t* backup;
    bool on;
    const wchar_t* newTheme;
    const wchar_t* newBackup;
    SkinColorUtils::ThemeType skin;
};

// GoogleTest finds this overload by the parameter's type and prints the case's name in a failure.
// Without it the structure would be printed as raw bytes.
void PrintTo(const HighContrastCase& test, std::ostream* out) { *out << test.name; }

class HighContrastTest : public HandlersTest, public ::testing::WithParamInterface<HighContrastCase> {};

TEST_P(HighContrastTest, TheThemeFollowsTheHighContrastSettingAndThePluginsAreTold) {
    const HighContrastCase& c = GetParam();
    m_framework.config()->set(L"ThemeSchema", c.theme);
    m_framework.config()->set(L"ThemeSchemaBackup", c.backup);
    // Switching off needs high contrast to be on first, otherwise nothing would change. That
    // preparing switch can write the theme and makes a broadcast of its own, so the starting theme
    // is set again and the host's journal is cleared before the switch under test.
    if (!c.on) {
        win32::sim::setHighContrast(true);
        m_framework.config()->set(L"ThemeSchema", c.theme);
        m_host.clearJournal();
    }
    win32::sim::setHighContrast(c.on);
    EXPECT_EQ(m_framework.config()->values().at(L"ThemeSchema"), c.newTheme);
    EXPECT_EQ(m_framework.config()->values().at(L"ThemeSchemaBackup"), c.newBackup);
    EXPECT_EQ(SkinColorUtils::GetCurrentTheme(), c.skin);
    EXPECT_EQ(HostCalls("IPluginRuntime.BroadcastMessage"),
              (std::vector<std::string>{"IPluginRuntime.BroadcastMessage(\"HighContrastChanged\")"}));
}

// In the first row Dark moves to the backup and HighContrast takes its place. The second row
// starts with the high-contrast theme in lower case: it is recognised whatever its case, and the
// backup stays Light. Were it copied over the backup, switching off would lead back to high
// contrast. In the third row Dark returns as the theme and also stays in the backup.
INSTANTIATE_TEST_SUITE_P(
    Switches, HighContrastTest,
    ::testing::Values(HighContrastCase{"OnKeepsTheThemeInTheBackup", L"Dark", L"Light", true, L"HighContrast",
                                       L"Dark", SkinColorUtils::HighContrast},
                      HighContrastCase{"OnWithTheHighContrastThemeKeepsTheBackup", L"highcontrast", L"Light",
                                       true, L"HighContrast", L"Light", SkinColorUtils::HighContrast},
                      HighContrastCase{"OffGoesBackToTheBackup", L"HighContrast", L"Dark", false, L"Dark",
                                       L"Dark", SkinColorUtils::Dark}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HandlersTest, ASettingChangeThatLeavesHighContrastAloneOnlyUpdatesTheMenusDpi) {
    m_calls->clear();
    // WM_SETTINGCHANGE arrives for many kinds of settings. As high contrast has not changed, no
    // theme is written and no plug-in is told. The configuration must still be empty at the end,
    // which also rules out writing back an unchanged value.
    Send(WM_SETTINGCHANGE);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"NotificationAreaMenu.SetDpi(96)"}));
    EXPECT_TRUE(HostCalls("IPluginRuntime.BroadcastMessage").empty());
    EXPECT_TRUE(m_framework.config()->values().empty());
}

TEST_F(HandlersTest, WithoutAConfigurationServiceTheHighContrastSwitchKeepsTheThemeAndStillTellsThePlugins) {
    m_framework.setService(QarnUnified::ConfigService::TypeName, nullptr);
    // The missing service stops just the theme part: the skin stays at its default and a log line
    // says why. The broadcast does not depend on the configuration and is still sent once.
    win32::sim::setHighContrast(true);
    EXPECT_EQ(SkinColorUtils::GetCurrentTheme(), SkinColorUtils::Default);
    EXPECT_TRUE(
        Logged(L"No configuration service: the colour theme does not follow the high-contrast setting."));
    EXPECT_EQ(HostCalls("IPluginRuntime.BroadcastMessage").size(), 1u);
}

// Restoring records the restored state first; the host is told all the same that the
// window is shown again, once.
TEST_F(HandlersTest, RestoringFromTheNotificationAreaTellsTheHostTheWindowIsShownAgain) {
    struct Case {
        const char* name;
        int hideCommand;  // -1: the close button
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        // Hiding deactivates (3) and reports minimised (0); the restore activates (2) and
        // reports shown (1).
        {"hidden",
         -1,
         {"IPluginRuntime.NotifyHubWindow(3)", "IPluginRuntime.NotifyHubWindow(0)",
          "IPluginRuntime.NotifyHubWindow(2)", "IPluginRuntime.NotifyHubWindow(1)"}},
        // A minimised window activated counts as deactivated (3); its restore reports
        // shown through its size change, once, and activates it (2).
        {"minimised",
         SW_MINIMIZE,
         {"IPluginRuntime.NotifyHubWindow(0)", "IPluginRuntime.NotifyHubWindow(3)",
          "IPluginRuntime.NotifyHubWindow(3)", "IPluginRuntime.NotifyHubWindow(1)",
          "IPluginRuntime.NotifyHubWindow(2)"}},
    };
    for (const Case& c : cases) {
        // The window is restored and activated before the journal is cleared, so both rows start
        // from the same shown and active state. Otherwise the second row's notices would depend on
        // how the first one ended.
        ShowWindow(Window(), SW_RESTORE);
        win32::sim::activateByUser(Window());
        m_host.clearJournal();
        if (c.hideCommand < 0) {
            Send(WM_COMMAND, 22328);
        } else {
            ShowWindow(Window(), c.hideCommand);
        }
        // A left click on the icon undoes either way of going away, the hiding and the minimising,
        // with one message. The checks after it cover the real window, the window's own hidden
        // flag and the saved state, which have to agree.
        EXPECT_EQ(LRESULT{0}, TrayMessage(102, WM_LBUTTONUP)) << c.name;
        EXPECT_TRUE(IsWindowVisible(Window())) << c.name;
        EXPECT_FALSE(IsIconic(Window())) << c.name;
        EXPECT_FALSE(m_window->IsHiddenInTray()) << c.name;
        EXPECT_EQ(Saved()->state, IZizurWindowInfo::RESTORED) << c.name;
        EXPECT_EQ(Notices(), c.notices) << c.name;
    }
}

TEST_F(HandlersTest, TheIconsMessagesRestoreOpenTheMenuOrDoNothing) {
    ShowWindow(Window(), SW_SHOW);
    Send(WM_COMMAND, 22328);
    m_calls->clear();
    // Id 101 is not this window's icon, so even a left click on it is ignored. The next two
    // messages carry the right id, 102, but are mouse messages that the icon does not react to.
    EXPECT_EQ(TrayMessage(101, WM_LBUTTONUP), 0);
    EXPECT_EQ(TrayMessage(102, WM_MBUTTONUP), 0);
    EXPECT_EQ(TrayMessage(102, WM_MOUSEMOVE), 0);
    EXPECT_FALSE(IsWindowVisible(Window()));
    TrayMessage(102, WM_RBUTTONUP);
    EXPECT_EQ(*m_calls, (std::vector<std::string>{"NotificationAreaMenu.Show"}));
    // A double click restores like a single left click does. The window was still hidden up to
    // here, because the right click opened the menu without showing it.
    TrayMessage(102, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(Window()));

    // A new task bar gets the icon again with the tool tip it had.
    win32::sim::restartShell();
    win32::sim::pump();
    // Exactly one icon must be there after the shell has restarted: the window adds it again, and
    // does not add it twice.
    ASSERT_EQ(win32::sim::notificationIcons().size(), 1u);
    EXPECT_EQ(win32::sim::notificationIcons()[0].tip, L"Korvath Quelvo\nSigned out");
}

TEST_F(HandlersTest, ExitSavesTheWindowRemovesTheIconAndTheJumpListAndAsksTheHostToShutDown) {
    // robust is the text of the RobustShutdown value, and shutdown the call expected from it: TRUE
    // and true both give a robust shutdown, so case does not matter, while no gives false. saved
    // is the state that the exit must record for a window last changed with show.
    struct Case {
        const char* name;
        const wchar_t* robust;
        int show;
        IZizurWindowInfo::WindowState saved;
        const char* shutdown;
    };
    const Case cases[] = {
        {"minimised", L"TRUE", SW_MINIMIZE, IZizurWindowInfo::MINIMIZED,
         "IPluginRuntime.ShutdownClient(true)"},
        {"shown", L"no", SW_SHOW, IZizurWindowInfo::RESTORED, "IPluginRuntime.ShutdownClient(false)"},
        {"hidden", L"true", SW_HIDE, IZizurWindowInfo::CLOSED, "IPluginRuntime.ShutdownClient(true)"},
    };
    // One window exits three times, which works because the simulated host records the shutdown
    // request and leaves the window alive. The desktop's journal is not cleared between the rows,
    // so the single NIM_DELETE expected after the loop covers all three exits.
    for (const Case& c : cases) {
        m_framework.config()->set(L"RobustShutdown", c.robust);
        // Restoring first gives the three rows a common starting state, so the saved state comes
        // from the row's own show command and not from the row before.
        ShowWindow(Window(), SW_RESTORE);
        ShowWindow(Window(), c.show);
        m_host.clearJournal();
        pluginutils::sim::clearJournal();
        Send(WM_COMMAND, 57665);
        EXPECT_EQ(Saved()->state, c.saved) << c.name;
        EXPECT_EQ(HostCalls("IPluginRuntime.ShutdownClient"), std::vector<std::string>{c.shutdown}) << c.name;
        EXPECT_EQ(HostCalls("IQuelvoShellMenuEvents."),
                  std::vector<std::string>{"IQuelvoShellMenuEvents.onMenuUnloaded(900)"})
            << c.name;
        EXPECT_EQ(m_framework.config()->values().at(L"ApplicationExit"), L"TRUE");
        EXPECT_TRUE(win32::sim::notificationIcons().empty());
        EXPECT_TRUE(pluginutils::sim::taskBarMenuItems().empty());
        const auto journal = pluginutils::sim::journal();
        EXPECT_NE(std::find(journal.begin(), journal.end(), "ProcessUtils.closeAllJawsErrorMessageBoxes()"),
                  journal.end());
    }
    // An icon that is gone is not removed again.
    EXPECT_TRUE(DesktopCalls("Shell_NotifyIconW(NIM_DELETE").size() == 1u);
}

TEST_F(HandlersTest, TheExitTaskOfTheJumpListExitsTheClient) {
    // The task is found by its argument, exit, the same one that the window gives the jump list at
    // its creation. The click reaches the window through its message queue, hence the pump.
    // RobustShutdown is not set in this test, so the host is asked for a shutdown with false.
    ASSERT_TRUE(pluginutils::sim::clickTaskBarMenuItem(L"exit"));
    win32::sim::pump();
    EXPECT_EQ(HostCalls("IPluginRuntime.ShutdownClient"),
              std::vector<std::string>{"IPluginRuntime.ShutdownClient(false)"});
}

TEST_F(HandlersTest, DetailedLoggingChangesNothingWhenTheUserMayNotChangeTheLevel) {
    const std::size_t calls = m_logger->calls().size();
    m_logger->setLevelChangeAllowed(false);
    // The host hands out the menu command ids when the window is created, so the test looks the id
    // up instead of using a constant. With the change forbidden, neither the log level nor the
    // menu item may be touched.
    m_window->OnMenuCommand(m_window->MenuCommand(DetailedLogCommand).id);
    EXPECT_EQ(m_logger->calls().size(), calls);
    EXPECT_TRUE(HostCalls("IQuelvoShellMenu.").empty());

    m_logger->setLevelChangeAllowed(true);
    // The command toggles, so the level is first raised to detailed. Running it then has to go the
    // other way: the level is set to 0, and the menu item is updated once with the text that
    // offers to enable detailed logging again.
    m_logger->changeLogLevel(QarnUnified::LoggerService::DETAILED);
    m_window->OnMenuCommand(m_window->MenuCommand(DetailedLogCommand).id);
    EXPECT_EQ(m_logger->calls().back(), "setLogLevel(0)");
    EXPECT_EQ(HostCalls("IQuelvoShellMenu.").size(), 1u);
    EXPECT_NE(HostCalls("IQuelvoShellMenu.")[0].find("\"&Enable detailed logging\", false, true"),
              std::string::npos);
}

// Leaves the window hidden after its creation, because showing it is the command's job. No extra
// services are provided here.
class ShowHubWindowCommandTest : public HubWindowTest {
protected:
    void SetUp() override {
        HubWindowTest::SetUp();
        Create();
    }
    // A new command is built for each run from the window handle alone and executed without a
    // context, so nothing is carried over from one run to the next.
    void Run() { ShowHubWindowCommand(Window()).execute(nullptr); }
};

TEST_F(ShowHubWindowCommandTest, ShowsAHiddenWindowRestoresAMinimisedOneAndBringsItToTheFront) {
    EXPECT_EQ(ShowHubWindowCommand(Window()).getName(), "ShowHubWindow");
    EXPECT_TRUE(ShowHubWindowCommand(Window()).isEnabled());
    Run();
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_EQ(GetForegroundWindow(), Window());

    ShowWindow(Window(), SW_MINIMIZE);
    Run();
    EXPECT_FALSE(IsIconic(Window()));

    const HWND other = win32::sim::addForeignWindow({});
    win32::sim::activateByUser(other);
    // Clearing the desktop's journal here limits the AttachThreadInput calls counted below to
    // those of the next run.
    win32::sim::clearJournal();
    Run();
    EXPECT_EQ(GetForegroundWindow(), Window());
    // Windows restricts which threads may bring a window to the front. The command therefore joins
    // its input to another thread's for a moment. If it stayed attached, the two threads would go
    // on sharing focus and keyboard state, so no attachment may be left.
    EXPECT_TRUE(win32::sim::attachedThreadInputs().empty());  // attached for the calls only
    const std::vector<std::string> attached = DesktopCalls("AttachThreadInput");
    // Two calls are expected, first the attach with TRUE and then the detach with FALSE, and both
    // must report success. An attach without its detach fails here.
    ASSERT_EQ(attached.size(), 2u);
    EXPECT_NE(attached[0].find("TRUE) -> TRUE"), std::string::npos) << attached[0];
    EXPECT_NE(attached[1].find("FALSE) -> TRUE"), std::string::npos) << attached[1];
}

}  // namespace
}  // namespace hubwindowtest
