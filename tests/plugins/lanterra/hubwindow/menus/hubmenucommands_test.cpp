/*
 * Checks the window's table of menu commands and the dispatch from a command id to its handler.
 * The host hands out an id as an entry is filled, and OnMenuCommand later takes that id and runs
 * the matching handler, so the table must be filled before dispatch can work. Results are read
 * from journals: m_calls for the menu handlers, HostCalls for the runtime and the shell menu, and
 * the simulated message boxes. The last test takes the runtime away and expects null entries and
 * no dispatch.
 */
#include "hubwindow/menus/hubmenucommands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "plugins/lanterra/hubwindow/hubwindowtest.h"

namespace hubwindowtest {
namespace {

class HubMenuCommandsTest : public HubWindowTest {};

// MakeObject is enough here: the entries are filled without Create, so the table can be read
// before there is a window.
TEST_F(HubMenuCommandsTest, InitGivesEachCommandItsLabelAnIdOfItsOwnAndItsName) {
    MakeObject(&m_host);
    struct Case {
        HubMenuCommand command;
        const wchar_t* name;
        const wchar_t* label;
    };
    // Some commands come in pairs with the same label, such as LgnViewPRTCommand and
    // HubViewPRTCommand. Label text therefore can't identify a command; the name and the id must.
    const Case cases[] = {
        {ChangePasswordCommand, L"ChangePasswordCommand", L"Change &password..."},
        {ResetQuelvoCommand, L"ResetQuelvoCommand", L"Reset Quelvo"},
        {LgnViewPRTCommand, L"LgnViewPRTCommand", L"&Report a problem..."},
        {HubViewPRTCommand, L"HubViewPRTCommand", L"&Report a problem..."},
        {DetailedLogCommand, L"DetailedLogCommand", L"&Enable detailed logging"},
        {MenuHelpCommand, L"MenuHelpCommand", L"&Help topics\tF1"},
        {AboutCommand, L"AboutCommand", L"&About Korvath Quelvo"},
        {LoginAboutCommand, L"LoginAboutCommand", L"&About Korvath Quelvo"},
        {ShowDockedWindowCommand, L"ShowDockedWindowCommand", L"Show &docked window"},
        {ShowTabButtonText, L"ShowTabButtonText", L"Show &label"},
        {AlignDockCommand, L"AlignDockCommand", L"&Position docked window"},
        {AlignDockTopLeftCommand, L"AlignDockTopLeftCommand", L"Top &Left"},
        {AlignDockTopRightCommand, L"AlignDockTopRightCommand", L"Top &Right"},
        {AlignDockTopCenterCommand, L"AlignDockTopCenterCommand", L"Top &Center"},
        {AlignDockRightTopCommand, L"AlignDockRightTopCommand", L"Right &Top"},
        {AlignDockRightMiddleCommand, L"AlignDockRightMiddleCommand", L"Right &Middle"},
        {AlignDockRightBottomCommand, L"AlignDockRightBottomCommand", L"Right &Bottom"},
        {LgnViewCancelBrowserCommand, L"LgnViewCancelBrowserCommand", L"&Cancel"},
        {SendUsageDataToKorvathCommand, L"SendUsageDataToKorvathCommand", L"Send &usage data to Korvath"},
        {LoginSendUsageDataToKorvathCommand, L"LoginSendUsageDataToKorvathCommand",
         L"Send &usage data to Korvath"},
        {RefreshConfiguration, L"RefreshConfiguration", L"&Refresh configuration"},
        {LgnKorvathQuelvoHelpCommand, L"LgnKorvathQuelvoHelpCommand", L"Korvath Quelvo help"},
        {HubKorvathQuelvoHelpCommand, L"HubKorvathQuelvoHelpCommand", L"Korvath Quelvo help"},
    };
    std::set<DWORD> ids;
    for (const Case& c : cases) {
        const HubMenuCommandEntry& entry = m_window->MenuCommand(c.command);
        EXPECT_EQ(entry.name.View(), c.name);
        EXPECT_EQ(entry.label.View(), c.label) << entry.name.Str().size();
        EXPECT_NE(entry.id, kUnassignedCommandId);
        ids.insert(entry.id);
    }
    // A set drops duplicates, so this fails if two commands share an id and also if the table
    // above misses a command. The next check adds that the host was asked for one id per command
    // and no more.
    EXPECT_EQ(ids.size(), kHubMenuCommandCount);
    EXPECT_EQ(HostCalls("IPluginRuntime.NewId").size(), kHubMenuCommandCount);
}

// The ids come from the host in the order the window fills the entries: 1 is
// "ChangePasswordCommand", 2 "ResetQuelvoCommand", 3 "DetailedLogCommand", and so on.
TEST_F(HubMenuCommandsTest, EachIdRunsTheHandlerOfItsCommandOnly) {
    // Registered before Create, because Create looks up the framework's services.
    m_framework.setService(QarnUnified::LoggerService::TypeName,
                           std::make_shared<QarnUnified::sim::SimLoggerService>());
    Create();
    struct Case {
        DWORD id;
        std::vector<std::string> menuCalls;
        std::vector<std::string> hostCalls;
    };
    // Ids 4 and 5 hand their own id to the handler, which uses it as the trigger, while the paired
    // ids 7 and 8, 9 and 10, 22 and 23 make the same call without one. Id 24 is one past the last
    // id given out and must run nothing.
    const Case cases[] = {
        {1, {"Menus.OnChangePassword"}, {}},
        {2, {}, {"IPluginRuntime.FireLocalEvent(\"onResetQuelvoRequestedEvent\", 0, 0)"}},
        {3,
         {},
         {"IQuelvoShellMenu.addMenu(900, \"HubWindowMenu\", 3, \"DetailedLogCommand\", "
          "\"&Enable detailed logging\", true, true, null, null, 0)"}},
        {4, {"Menus.OnCreateProblemReport(4)"}, {}},
        {5, {"Menus.OnCreateProblemReport(5)"}, {}},
        {6, {}, {}},
        {7, {"Menus.OnSendUsageDataToKorvath"}, {}},
        {8, {"Menus.OnSendUsageDataToKorvath"}, {}},
        {9, {"Menus.ShowAboutDialog"}, {}},
        {10, {"Menus.ShowAboutDialog"}, {}},
        {11, {"Menus.OnRefreshConfiguraion"}, {}},
        {12, {}, {"IPluginRuntime.FireLocalEvent(\"showDockedWindowEvent\", 0, 0)"}},
        {13, {}, {}},
        {14, {}, {}},
        {15, {}, {}},
        {20, {}, {}},
        {21, {}, {"IPluginRuntime.FireLocalEvent(\"onSSOBrowserCancelEvent\", 0, 0)"}},
        {22, {"Menus.OnOpenKorvathQuelvoHelp"}, {}},
        {23, {"Menus.OnOpenKorvathQuelvoHelp"}, {}},
        {24, {}, {}},
        {kUnassignedCommandId, {}, {}},
    };
    for (const Case& c : cases) {
        ClearJournals();
        // The message boxes are counted from here, so a box shown by an earlier case doesn't count
        // for this one.
        const std::size_t boxes = win32::sim::messageBoxes().size();
        m_window->OnMenuCommand(c.id);
        EXPECT_EQ(*m_calls, c.menuCalls) << c.id;
        std::vector<std::string> hostCalls = HostCalls("IPluginRuntime.FireLocalEvent");
        const std::vector<std::string> menuItems = HostCalls("IQuelvoShellMenu.");
        // Events are placed before menu lines whatever order they were made in, so the comparison
        // says nothing about the order between the two kinds.
        hostCalls.insert(hostCalls.end(), menuItems.begin(), menuItems.end());
        EXPECT_EQ(hostCalls, c.hostCalls) << c.id;
        EXPECT_EQ(win32::sim::messageBoxes().size() - boxes, c.id == 6 ? 1u : 0u) << c.id;
    }
    // Id 6 alone added a box in the loop, so the first box is the one it showed.
    EXPECT_EQ(win32::sim::messageBoxes().front().text, L"Show Help Topics feature not yet implemented");
    EXPECT_EQ(win32::sim::messageBoxes().front().caption, L"Info");
}

TEST_F(HubMenuCommandsTest, WithoutARuntimeNoCommandHasAnIdAndNoIdRunsOne) {
    MakeObject(nullptr);
    for (std::size_t command = 0; command < kHubMenuCommandCount; ++command) {
        const HubMenuCommandEntry& entry = m_window->MenuCommand(static_cast<HubMenuCommand>(command));
        EXPECT_EQ(entry.id, kUnassignedCommandId);
        EXPECT_TRUE(entry.label.IsNull());
        EXPECT_TRUE(entry.name.IsNull());
    }
    Create();
    ClearJournals();
    // Without a runtime each entry holds kUnassignedCommandId, so a dispatch that merely compared
    // ids would match on that value. It has to be refused, as do 1 and 6, which run commands when
    // a runtime is present.
    for (const DWORD id : {kUnassignedCommandId, DWORD{0}, DWORD{1}, DWORD{6}}) {
        m_window->OnMenuCommand(id);
    }
    EXPECT_TRUE(m_calls->empty());
    EXPECT_TRUE(win32::sim::messageBoxes().empty());
    EXPECT_FALSE(m_framework.requests().empty());  // the services were looked up all the same
}

}  // namespace
}  // namespace hubwindowtest
