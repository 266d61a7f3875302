// The hub window's menus with the plug-in's own HubMenus: the items it contributes to the
// host's menus as the configuration says, the settings pop-up and the dispatch of the
// chosen id, and the handlers of the menu commands.

#include "hubwindow/menus/hubmenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/globalconstants.h"
#include "plugins/lanterra/hubwindow/hubwindowtest.h"
#include "qarn/simloggerservice.h"
#include "qarn/simsystemservice.h"
#include "win32/inputsim.h"
#include "win32/kernelsim.h"
#include "win32/menusim.h"
#include "win32/shellsim.h"

namespace hubwindowtest {
namespace {

// Scripts the user's choice in the next pop-up, either by item text or by command id. The script
// must be queued before the menu is shown, because showing it runs until the menu closes.
win32::sim::PopupMenuScript Choose(const wchar_t* text, UINT commandId = 0) {
    win32::sim::PopupMenuScript script;
    // A wstring can't be built from null, so null becomes the empty text and leaves the choice to
    // the command id.
    script.text = text != nullptr ? text : L"";
    script.commandId = commandId;
    return script;
}

// A module export is a plain function and can't capture the test's state, so the count is global.
// The test that uses it sets it back to 0 for each module.
std::size_t g_headsetFlushes = 0;
LONG_PTR CountHeadsetFlush() {
    ++g_headsetFlushes;
    return 0;
}

class HubMenusTest : public HubWindowTest {
protected:
    // Everything here must be in place before Create: the factory then makes the plug-in's own
    // HubMenus instead of a recording one, and the service lookups find these two objects.
    void SetUp() override {
        HubWindowTest::SetUp();
        m_factory->realMenus = true;
        m_framework.setService(QarnUnified::SystemService::TypeName, m_system);
        m_framework.setService(QarnUnified::LoggerService::TypeName, m_logger);
    }

    // Usable once Create has run, as the factory makes the menus then.
    HubMenus& Menus() { return *m_factory->hubMenus; }
    DWORD SignInMenu() { return Menus().GetSignInMenuId(); }
    DWORD HubMenu() { return Menus().GetHubMenuId(); }
    // The host gives the ids out in turn, so tests ask the window for them instead of writing
    // numbers that depend on the fill order.
    DWORD Id(HubMenuCommand command) const { return m_window->MenuCommand(command).id; }

    void Set(const wchar_t* key, const wchar_t* value) { m_framework.config()->setConfigValue(key, value); }
    std::wstring Get(const wchar_t* key) const {
        // The result is used without a check, so the key must be defined; an empty value is fine.
        return m_framework.config()->getConfigValue(key)->getValue();
    }

    // Stands in for the host's report that a menu has loaded, which is what makes HubMenus
    // contribute its items.
    void LoadSignInMenu() { Menus().HandleLocalMenuLoadedEvent(SignInMenu(), L"LoginWindowMenu"); }
    void LoadHubMenu() { Menus().HandleLocalMenuLoadedEvent(HubMenu(), L"HubWindowMenu"); }

    // The host journal's line of a contribution of the command to a menu.
    std::string Contribution(bool hubMenu, HubMenuCommand command, bool checked, bool enabled = true) const {
        // Builds the whole expected line, so a comparison pins the menu, the id, both texts and
        // both flags at once. For id 3 in menu 900 it would start: addMenu(900, "HubWindowMenu",
        // 3, "DetailedLogCommand".
        const HubMenuCommandEntry& entry = m_window->MenuCommand(command);
        return "IQuelvoShellMenu.addMenu(" +
               Number(hubMenu ? m_factory->hubMenus->GetHubMenuId()
                              : m_factory->hubMenus->GetSignInMenuId()) +
               (hubMenu ? ", \"HubWindowMenu\", " : ", \"LoginWindowMenu\", ") + Number(entry.id) + ", \"" +
               Narrow(entry.name.Str()) + "\", \"" + Narrow(entry.label.Str()) + "\", " +
               (checked ? "true" : "false") + ", " + (enabled ? "true" : "false") + ", null, null, 0)";
    }

    // The contributions of the command, in order.
    std::vector<std::string> ContributionsOf(HubMenuCommand command) const {
        // The quotes are part of the search. Without the opening one,
        // SendUsageDataToKorvathCommand would also match the lines of
        // LoginSendUsageDataToKorvathCommand, which ends in the same text.
        const std::string name = "\"" + Narrow(m_window->MenuCommand(command).name.Str()) + "\"";
        std::vector<std::string> lines;
        // The bracket keeps out the addMenuItems lines, which begin with the same letters.
        for (const std::string& line : HostCalls("IQuelvoShellMenu.addMenu(")) {
            if (line.find(name) != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The removals of the command, in order.
    std::vector<std::string> Removals(HubMenuCommand command) const {
        std::vector<std::string> lines;
        for (const std::string& line : HostCalls("IQuelvoShellMenu.removeMenuItem(")) {
            // The id is matched with its separator and the closing bracket, so that id 3 doesn't
            // match a line ending in 13.
            if (line.ends_with(", " + Number(m_window->MenuCommand(command).id) + ")")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The test keeps its own reference to both services, so it can change the sign-in state or
    // complete a flush after the framework has been given them.
    std::shared_ptr<QarnUnified::sim::SimSystemService> m_system =
        std::make_shared<QarnUnified::sim::SimSystemService>();
    std::shared_ptr<QarnUnified::sim::SimLoggerService> m_logger =
        std::make_shared<QarnUnified::sim::SimLoggerService>();
};

TEST_F(HubMenusTest, UsageDataItemsFollowTheTelemetrySettingsAndTeamMessagingMode) {
    struct Case {
        const char* name;
        const wchar_t* telemetry;
        const wchar_t* preference;
        bool teamMessaging;
        int hubItem;    // -1 none, 0 unchecked, 1 checked
        int loginItem;  // the same for "LoginSendUsageDataToKorvathCommand"
        const wchar_t* preferenceAfter;
    };
    // An empty telemetry setting counts as allowed and an empty preference as yes. Team messaging
    // mode drops the hub item but keeps the login one, and it writes TRUE over an empty preference
    // while leaving a FALSE alone.
    const Case cases[] = {
        {"nothing chosen", L"", L"", false, 1, 1, L""},
        {"allowed, user said no", L"TRUE", L"FALSE", false, 0, 0, L"FALSE"},
        {"not allowed", L"FALSE", L"", false, -1, -1, L""},
        {"team messaging, nothing chosen", L"", L"", true, -1, 1, L"TRUE"},
        {"team messaging keeps the user's no", L"", L"FALSE", true, -1, 0, L"FALSE"},
        {"team messaging, user said yes", L"TRUE", L"TRUE", true, -1, 1, L"TRUE"},
    };
    Create();
    // One window serves all rows: a repeated load contributes again from the current settings, so
    // no row depends on the one before it.
    for (const Case& c : cases) {
        Set(ConfigKeys::TelemetryEnabled, c.telemetry);
        Set(ConfigKeys::TelemetryEnabledUserPreference, c.preference);
        m_system->setTeamMessagingMode(c.teamMessaging);
        ClearJournals();
        LoadHubMenu();
        const auto expected = [this](int state, HubMenuCommand command) {
            // A negative state expects no line at all. The login item is expected under the hub
            // menu's id as well, since that is the menu being loaded.
            return state < 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{Contribution(true, command, state == 1)};
        };
        EXPECT_EQ(ContributionsOf(SendUsageDataToKorvathCommand),
                  expected(c.hubItem, SendUsageDataToKorvathCommand))
            << c.name;
        EXPECT_EQ(ContributionsOf(LoginSendUsageDataToKorvathCommand),
                  expected(c.loginItem, LoginSendUsageDataToKorvathCommand))
            << c.name;
        EXPECT_EQ(Get(ConfigKeys::TelemetryEnabledUserPreference), c.preferenceAfter) << c.name;
    }
}

TEST_F(HubMenusTest, AChangeOfTheTelemetrySettingsRemovesOrUpdatesBothItemsOnceLoaded) {
    Create();
    // Before a menu has loaded, a change must not reach the host.
    Menus().onSendDataToKorvathConfigChanged();
    EXPECT_TRUE(HostCalls("IQuelvoShellMenu.").empty());
    LoadSignInMenu();
    LoadHubMenu();
    ClearJournals();
    Set(ConfigKeys::TelemetryEnabled, L"FALSE");
    Menus().onSendDataToKorvathConfigChanged();
    // The order is part of the check: the sign-in menu's item goes first, then the hub menu's.
    EXPECT_EQ(HostCalls("IQuelvoShellMenu.removeMenuItem"),
              (std::vector<std::string>{"IQuelvoShellMenu.removeMenuItem(" + Number(SignInMenu()) + ", " +
                                            Number(Id(LoginSendUsageDataToKorvathCommand)) + ")",
                                        "IQuelvoShellMenu.removeMenuItem(" + Number(HubMenu()) + ", " +
                                            Number(Id(SendUsageDataToKorvathCommand)) + ")"}));
    // An empty preference is checked at a load, but not after a change.
    ClearJournals();
    Set(ConfigKeys::TelemetryEnabled, L"TRUE");
    Menus().onSendDataToKorvathConfigChanged();
    EXPECT_EQ(ContributionsOf(SendUsageDataToKorvathCommand),
              std::vector<std::string>{Contribution(true, SendUsageDataToKorvathCommand, false)});
    // The toggle turns the empty preference on.
    ClearJournals();
    Menus().OnSendUsageDataToKorvath();
    // Toggling goes by whether the value is TRUE, so the empty preference turns to TRUE and not to
    // FALSE. The login item then comes back checked, under the sign-in menu's id.
    EXPECT_EQ(Get(ConfigKeys::TelemetryEnabledUserPreference), L"TRUE");
    EXPECT_EQ(ContributionsOf(LoginSendUsageDataToKorvathCommand),
              std::vector<std::string>{Contribution(false, LoginSendUsageDataToKorvathCommand, true)});
}

TEST_F(HubMenusTest, AResetRequestedBeforeTheMenusLoadWaitsWithItsLastState) {
    Create();
    Menus().UpdateResetMenuItem(false);
    // Replaces the waiting state instead of queueing a second one: the item must come out enabled,
    // as this call says, and not disabled.
    Menus().UpdateResetMenuItem(true);
    EXPECT_TRUE(ContributionsOf(ResetQuelvoCommand).empty());
    LoadHubMenu();
    LoadSignInMenu();
    // Two loads but one line: the first load uses up the waiting request, and the second finds
    // nothing to contribute.
    EXPECT_EQ(ContributionsOf(ResetQuelvoCommand),
              std::vector<std::string>{Contribution(true, ResetQuelvoCommand, false, true)});
    ClearJournals();
    // With the menus loaded the update goes to the host at once, this time under the sign-in
    // menu's id.
    Menus().UpdateResetMenuItem(false);
    EXPECT_EQ(ContributionsOf(ResetQuelvoCommand),
              std::vector<std::string>{Contribution(false, ResetQuelvoCommand, false, false)});
}

TEST_F(HubMenusTest, HelpItemsFollowTheHelpLinkSetting) {
    struct Case {
        const char* name;
        const wchar_t* value;  // null: undefined
        bool shown;
    };
    Create();
    LoadSignInMenu();
    // The undefined row has to come first, because a value that has been set isn't taken away
    // again. An undefined setting shows the items, while any defined text in these rows other than
    // TRUE hides them.
    for (const Case& c :
         {Case{"undefined", nullptr, true}, Case{"TRUE", L"TRUE", true}, Case{"other text", L"yes", false}}) {
        if (c.value != nullptr) {
            Set(ConfigKeys::QuelvoHelpLink, c.value);
        }
        ClearJournals();
        LoadHubMenu();
        const bool contributed =
            ContributionsOf(HubKorvathQuelvoHelpCommand) ==
            std::vector<std::string>{Contribution(true, HubKorvathQuelvoHelpCommand, false)};
        EXPECT_EQ(contributed, c.shown) << c.name;
        EXPECT_EQ(ContributionsOf(LgnKorvathQuelvoHelpCommand).size(), c.shown ? 1u : 0u) << c.name;
        // Hiding removes both help items, the login one and the hub one, hence 2. When they are
        // shown there must be no removal.
        EXPECT_EQ(Removals(HubKorvathQuelvoHelpCommand).size() + Removals(LgnKorvathQuelvoHelpCommand).size(),
                  c.shown ? 0u : 2u)
            << c.name;
    }
}

TEST_F(HubMenusTest, TabLabelAndDockedWindowItemsFollowTheirSettings) {
    struct Case {
        const char* name;
        const wchar_t* tabButtonText;  // null: undefined
        const wchar_t* showTabLabel;
        bool checked;
    };
    Create();
    // The undefined row comes first here too, as later rows define TabButtonText. Once defined it
    // wins in both directions: FALSE over TRUE gives unchecked, TRUE over FALSE gives checked.
    for (const Case& c : {Case{"show tab label alone", nullptr, L"TRUE", true},
                          Case{"tab button text beats it", L"FALSE", L"TRUE", false},
                          Case{"tab button text alone", L"TRUE", L"FALSE", true}}) {
        if (c.tabButtonText != nullptr) {
            Set(ConfigKeys::TabButtonText, c.tabButtonText);
        }
        Set(ConfigKeys::ShowTabLabel, c.showTabLabel);
        ClearJournals();
        LoadHubMenu();
        EXPECT_EQ(ContributionsOf(ShowTabButtonText),
                  std::vector<std::string>{Contribution(true, ShowTabButtonText, c.checked)})
            << c.name;
    }
    // "DockedWindow" not TRUE: the positions come disabled, the chosen one checked.
    Set(ConfigKeys::DockedWindowPosition, L"TopRight");
    ClearJournals();
    LoadHubMenu();
    const std::vector<std::string> lists = HostCalls("IQuelvoShellMenu.addMenuItems(");
    // Stops the test here, since the checks below index the list.
    ASSERT_EQ(lists.size(), 1u);
    // The two flags after a label are checked and enabled, so Top Right reads "true false". The
    // search covers the first three positions, in list order with the centre between left and
    // right, and leaves the rest of the line open.
    EXPECT_NE(lists[0].find("\"AlignDockCommand\", \"&Position docked window\", false, true, [" +
                            Number(Id(AlignDockTopLeftCommand)) + " \"Top &Left\" false false, " +
                            Number(Id(AlignDockTopCenterCommand)) + " \"Top &Center\" false false, " +
                            Number(Id(AlignDockTopRightCommand)) + " \"Top &Right\" true false"),
              std::string::npos)
        << lists[0];
    // Each change to a value other than TRUE hides the docked window again.
    for (int change = 0; change < 2; ++change) {
        ClearJournals();
        // The setting isn't touched between the two rounds, so the second proves that the event
        // goes out again even though the window was already told to hide.
        Menus().OnDockedWindowConfigChanged();
        EXPECT_EQ(HostCalls("IPluginRuntime.FireLocalEvent"),
                  std::vector<std::string>{"IPluginRuntime.FireLocalEvent(\"hideDockedWindowEvent\", 0, 0)"});
        const std::vector<std::string> updates = HostCalls("IQuelvoShellMenu.updateMenuItem(");
        ASSERT_EQ(updates.size(), 7u);
        // Index 2 is Top Right, the same place it has in the contributed list. It stays checked
        // while disabled, so the chosen position isn't lost when docking is off.
        EXPECT_EQ(updates[2], "IQuelvoShellMenu.updateMenuItem(" + Number(HubMenu()) + ", " +
                                  Number(Id(AlignDockTopRightCommand)) + ", \"Top &Right\", true, false)");
    }
}

// --- The settings pop-up ---------------------------------------------------------------

TEST_F(HubMenusTest, ADismissedMenuStillReportsItsClosingAndTheSeparatorComesOnce) {
    Create();
    // A second showing is needed to catch a separator that is added anew at each opening.
    for (int showing = 0; showing < 2; ++showing) {
        ClearJournals();
        Menus().ShowSettingsMenu(POINT{100, 100});
        // No choice is scripted, so the menu is dismissed. The closing must be reported after the
        // opening even when no command follows.
        EXPECT_EQ(
            HostCalls("IQuelvoShellMenuEvents."),
            (std::vector<std::string>{"IQuelvoShellMenuEvents.onMenuOpening(" + Number(SignInMenu()) +
                                          ", \"LoginWindowMenu\", payload)",
                                      "IQuelvoShellMenuEvents.onMenuClosed(" + Number(SignInMenu()) + ")"}));
    }
    const auto shown = win32::sim::shownPopupMenus();
    ASSERT_EQ(shown.size(), 2u);
    const auto items = win32::sim::menu(shown.back().menu)->items;
    // The pop-up still exists after it closes, so it can be read here. A separator added per
    // showing would make three items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0].type & MFT_SEPARATOR, 0u);
    EXPECT_EQ(items[1].text, L"Exit");
    // TPM_RETURNCMD makes the tracking call return the chosen id instead of posting a command
    // message, so ShowSettingsMenu has to dispatch the choice itself.
    EXPECT_EQ(shown.back().flags, TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_RIGHTBUTTON);
}

TEST_F(HubMenusTest, SignedInTheHubMenuShowsAndItsChoicesRun) {
    Create();
    // The sign-in state picks the pop-up: after this the hub menu is shown, and its id is the one
    // reported on closing.
    m_system->setSignInState(QarnUnified::SIGNED_IN);
    // Added straight to the plug-in's menus as the host would do it, with an item id that isn't
    // one of the window's own commands.
    Menus().AddMenu(HubMenu(), 77, L"HubViewHelpMenu", L"OtherCommand", L"&Other", false, true, nullptr, 0);
    // An item of a sub-menu goes back to the host with its value and the window's origin.
    win32::sim::scriptPopupMenu(Choose(L"Other"));
    ClearJournals();
    Menus().ShowSettingsMenu(POINT{10, 10});
    EXPECT_EQ(
        HostCalls("IQuelvoShellMenuEvents.onMenuCommand"),
        std::vector<std::string>{"IQuelvoShellMenuEvents.onMenuCommand(77, 0, payload, \"HubWindow\")"});
    EXPECT_EQ(HostCalls("IQuelvoShellMenuEvents.onMenuClosed"),
              std::vector<std::string>{"IQuelvoShellMenuEvents.onMenuClosed(" + Number(HubMenu()) + ")"});
    // 40426 goes to the menu hosts, which have no such item; the closing is reported.
    win32::sim::scriptPopupMenu(Choose(nullptr, 40426));
    ClearJournals();
    Menus().ShowSettingsMenu(POINT{10, 10});
    EXPECT_TRUE(HostCalls("IQuelvoShellMenuEvents.onMenuCommand").empty());
    EXPECT_EQ(HostCalls("IQuelvoShellMenuEvents.onMenuClosed").size(), 1u);
    // "Exit" exits.
    win32::sim::scriptPopupMenu(Choose(L"Exit"));
    Menus().ShowSettingsMenu(POINT{10, 10});
    // Exit does two things: it records the exit in the configuration and asks the runtime to shut
    // the client down, once.
    EXPECT_EQ(Get(ConfigKeys::ApplicationExit), L"TRUE");
    EXPECT_EQ(HostCalls("IPluginRuntime.ShutdownClient").size(), 1u);
}

TEST_F(HubMenusTest, TheDownKeyIsSentOnlyWhileThePopUpIsStillOpen) {
    Create();
    HMENU seen = nullptr;
    std::size_t sentInside = 0;
    win32::sim::PopupMenuScript script;
    // Keeps the pop-up open long enough for the key to be sent while it is still showing.
    script.openMs = 300;
    // The handle is caught while the menu is open, so that the same menu can be named again after
    // it has closed. The capture is by reference, and the locals outlive the showing.
    script.whileOpen = [&](HMENU menu) {
        seen = menu;
    };
    win32::sim::scriptPopupMenu(script);
    Menus().ShowSettingsMenu(POINT{10, 10});
    sentInside = win32::sim::sentInputs().size();
    // Two inputs went out during the showing. The late call below must leave this total unchanged.
    EXPECT_EQ(sentInside, 2u);
    ASSERT_NE(seen, nullptr);
    // Late, with the menu closed: nothing goes out.
    Menus().OnSettingMenuInit(seen);
    EXPECT_EQ(win32::sim::sentInputs().size(), sentInside);
}

// --- Handlers ----------------------------------------------------------------------------

TEST_F(HubMenusTest, AProblemReportFlushesAndTheAnswerGoesWhereTheTriggerSays) {
    struct Case {
        const char* name;
        bool fromMenu;
        UINT message;
        bool toolWaits;
        int reportedTrigger;  // -1: the tool is not started through the runtime
    };
    Create();
    // The menu command's id is itself a trigger value. The handler tells it from the message
    // numbers the other rows pass.
    const DWORD menuTrigger = Id(HubViewPRTCommand);
    // The trigger picks the route. The menu and 0x600 start the tool through the runtime, as 1 and
    // 4, while 0x599 signals a tool that is already running and never starts one, not even when
    // the tool has gone.
    const Case cases[] = {
        {"menu", true, 0, false, 1},
        {"telephony message", false, 0x600, false, 4},
        {"tool waits", false, 0x599, true, -1},
        {"tool gone", false, 0x599, false, -1},
    };
    for (const Case& c : cases) {
        if (c.toolWaits) {
            // The named event stands for a tool that is waiting, so it has to exist before the
            // report is made.
            win32::sim::createNamedEvent(L"QuelvoPrtTriggerEvent");
        }
        ClearJournals();
        Menus().OnCreateProblemReport(c.fromMenu ? menuTrigger : c.message);
        EXPECT_EQ(HostCalls("IPluginRuntime.BroadcastMessage"),
                  (std::vector<std::string>{"IPluginRuntime.BroadcastMessage(\"FlushPRT\")",
                                            "IPluginRuntime.BroadcastMessage(\"CreatingPRT\")"}))
            << c.name;
        // Completes the log flush the handler asked for. The 1 shows that one flush was pending,
        // so the report really waits for it.
        ASSERT_EQ(m_logger->completeFlushes(true), 1u) << c.name;
        // The answer isn't handled inside the flush callback; it is posted to the window and takes
        // effect in the pump below. Handling it directly would fail here.
        EXPECT_TRUE(HostCalls("IPluginRuntime.SetLastLogFlushResult").empty()) << c.name;
        win32::sim::pump();
        EXPECT_EQ(HostCalls("IPluginRuntime.SetLastLogFlushResult"),
                  std::vector<std::string>{"IPluginRuntime.SetLastLogFlushResult(\"true\")"})
            << c.name;
        const std::vector<std::string> started = HostCalls("IPluginRuntime.StartProblemReport");
        if (c.reportedTrigger < 0) {
            EXPECT_TRUE(started.empty()) << c.name;
        } else {
            ASSERT_EQ(started.size(), 1u) << c.name;
            // The trigger is the last argument of the start call, so the end of the line is enough
            // to check it.
            EXPECT_TRUE(started[0].ends_with(", " + std::to_string(c.reportedTrigger) + ")")) << started[0];
        }
        if (c.toolWaits) {
            EXPECT_EQ(win32::sim::namedEvent(L"QuelvoPrtTriggerEvent")->signals, 1u);
            // Closed here so that the "tool gone" row, which uses the same message, finds no
            // event.
            win32::sim::closeNamedEvent(L"QuelvoPrtTriggerEvent");
        }
        // In the rows without a waiting tool this fails if the handler creates the event instead
        // of opening an existing one.
        EXPECT_FALSE(win32::sim::namedEvent(L"QuelvoPrtTriggerEvent").has_value()) << c.name;
        // The name is turned into a string to compare the text and not the pointers. The log line
        // belongs to the one row where the signal has no receiver.
        EXPECT_EQ(Logged(L"Fails to access process sync signal,PRT tool might has exited suddenly."),
                  std::string(c.name) == "tool gone")
            << c.name;
    }
}

TEST_F(HubMenusTest, OnlyTheHeadsetModuleOfTheClientsOwnFolderIsFlushed) {
    Create();
    wchar_t own[1024] = {};
    GetModuleFileNameW(TestModule(), own, 1024);
    // Takes the part before the last slash, for example "/a/b" from "/a/b/c". The simulated paths
    // use forward slashes.
    const std::wstring folder = std::wstring(own).substr(0, std::wstring(own).find_last_of(L'/'));
    struct Case {
        std::wstring path;
        std::size_t flushes;
    };
    // Both modules have the same file name, so the folder alone decides whether the flush is
    // called.
    for (const Case& c :
         {Case{L"/elsewhere/SoloHeadsetPlugin.dll", 0}, Case{folder + L"/SoloHeadsetPlugin.dll", 1}}) {
        g_headsetFlushes = 0;
        // The module offers the flush function under its export name, which is how the handler has
        // to find it.
        const HMODULE module = win32::sim::loadModule(c.path, {{"FlushSHPLog", &CountHeadsetFlush}});
        Menus().OnCreateProblemReport(Id(HubViewPRTCommand));
        // Checked without a pump or a completed log flush: the headset flush is made within the
        // call itself.
        EXPECT_EQ(g_headsetFlushes, c.flushes) << Narrow(c.path);
        // Unloaded before the next row, so that a lookup by file name can't find this module
        // again.
        win32::sim::unloadModule(module);
    }
}

TEST_F(HubMenusTest, ChangePasswordTwiceBeforeThePolicyRulesMakesOneDialog) {
    Create();
    m_window->OnMenuCommand(Id(ChangePasswordCommand));
    // The rules haven't arrived, so the first dialog is still waiting. The second command must
    // find it and make no other.
    m_window->OnMenuCommand(Id(ChangePasswordCommand));
    EXPECT_EQ(Calls("Factory.CreateChangePasswordDialog").size(), 1u);
    EXPECT_TRUE(Logged(L"Policy Rules not available - waiting for callback"));
    // With the rules the second command brings the dialog back.
    m_factory->changePasswordDialog->policyRules = true;
    // Minimised so that the restore has a visible effect to check.
    ShowWindow(m_factory->changePasswordDialog->window, SW_MINIMIZE);
    m_window->OnMenuCommand(Id(ChangePasswordCommand));
    EXPECT_TRUE(Logged(L"Restoring Change Password Window"));
    EXPECT_EQ(IsIconic(m_factory->changePasswordDialog->window), FALSE);
    // Its end takes two steps: the window first, then the dialog.
    Menus().DestroyChangePasswordDialog();
    EXPECT_EQ(IsWindow(m_factory->changePasswordDialog->window), FALSE);
    // The two owners are the factory, which keeps the dialog for the test, and the menus. The
    // window is already gone, but the menus still hold the object.
    EXPECT_EQ(m_factory->changePasswordDialog.use_count(), 2);
    Menus().DestroyChangePasswordDialog();
    // The second call lets go of the object, which leaves the factory's reference. One call alone
    // would keep the dialog alive.
    EXPECT_EQ(m_factory->changePasswordDialog.use_count(), 1);
}

// The framework's password callbacks reach the dialog that the window opened, whether
// the user opened it from the menu or the framework asked for a change.
TEST_F(HubMenusTest, ThePasswordListenerDrivesTheDialogTheWindowOpened) {
    struct Case {
        const char* name;
        bool fromMenu;
    };
    const Case cases[] = {{"from the menu", true}, {"asked by the framework", false}};
    for (const Case& c : cases) {
        // Each row needs a window that has made no dialog yet, so the window is built in the loop
        // and taken down at its end.
        Create();
        const std::vector<std::shared_ptr<QarnUnified::PasswordResetCallback>> callbacks =
            m_system->passwordResetCallbacks();
        // One callback per window. The check also shows that the previous row's window left none
        // behind.
        ASSERT_EQ(callbacks.size(), 1u) << c.name;
        const auto rules = std::make_shared<QarnUnified::PasswordPolicyRules>();
        if (c.fromMenu) {
            m_window->OnMenuCommand(Id(ChangePasswordCommand));
            callbacks.front()->OnPasswordPolicyRulesRetrieved(rules);
        } else {
            // No command was given before this, so the request itself must open the dialog and
            // hand it the rules.
            callbacks.front()->OnPasswordResetRequired(
                rules, QarnUnified::PasswordResetCallback::PasswordExpiresSoon, "3");
        }
        callbacks.front()->OnPasswordChangeResult(true, "changed");
        // The callbacks post their work to the window, so the dialog's calls appear only after
        // this pump.
        win32::sim::pump();
        EXPECT_EQ(Calls("Factory.CreateChangePasswordDialog").size(), 1u) << c.name;
        // Both ways of opening must give the same two calls in the same order, the rules before
        // the result.
        EXPECT_EQ(Calls("ChangePasswordDialog.On"),
                  (std::vector<std::string>{"ChangePasswordDialog.OnPasswordPolicyRulesRetrieved",
                                            "ChangePasswordDialog.OnPasswordChangeResult(true)"}))
            << c.name;
        // The window is destroyed while its object still exists to handle the messages that
        // brings. The journal is cleared last, so that calls made during the teardown don't count
        // in the next row.
        DestroyWindow(Window());
        m_window.reset();
        m_calls->clear();
    }
}

TEST_F(HubMenusTest, AboutTwiceShowsOneBoxUntilItCloses) {
    Create();
    m_window->OnMenuCommand(Id(AboutCommand));
    // The login command shares the handler with the hub command, so it must find the open box too.
    m_window->OnMenuCommand(Id(LoginAboutCommand));
    EXPECT_EQ(Calls("AboutDialog.Show").size(), 1u);
    // Reports the closing as the box would. The box is let go in the pump that follows, after
    // which the next command may show a new one.
    m_factory->aboutDialog->onClosed();
    win32::sim::pump();
    m_window->OnMenuCommand(Id(AboutCommand));
    EXPECT_EQ(Calls("AboutDialog.Show").size(), 2u);
}

TEST_F(HubMenusTest, AnAboutBoxThatMadeNoWindowIsNotKept) {
    Create();
    // The dialog object is made but has no window, as when creating the window fails.
    m_factory->aboutDialogMakesWindow = false;
    m_window->OnMenuCommand(Id(AboutCommand));
    m_factory->aboutDialogMakesWindow = true;
    m_window->OnMenuCommand(Id(AboutCommand));
    m_window->OnMenuCommand(Id(AboutCommand));
    // Three commands but two dialogs: the first is dropped for want of a window, the second is
    // kept, and the third command reuses it.
    EXPECT_EQ(Calls("Factory.CreateAboutDialog").size(), 2u);
    EXPECT_NE(m_factory->aboutDialog->GetWindow(), nullptr);
}

TEST_F(HubMenusTest, TheHelpPageOpensWithTheShell) {
    Create();
    m_window->OnMenuCommand(Id(HubKorvathQuelvoHelpCommand));
    const std::vector<std::string> opened = DesktopCalls("ShellExecuteW");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/ld-n1uv5wq-KorvathQuelvo/Quelvo"), std::string::npos) << opened[0];
    // "https:" doesn't contain "http:", because of the s before the colon, so this rules out a
    // plain http address and lets a secure one pass.
    EXPECT_EQ(opened[0].find("http:"), std::string::npos) << opened[0];
}

}  // namespace
}  // namespace hubwindowtest
