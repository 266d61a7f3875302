// The hub window's keyboard shortcuts and hot keys with the plug-in's own
// HubWindowShortcuts: what each hot key runs, the tab shortcuts on the hub screen, and the
// registrations the shortcut listener holds.

#include "hubwindow/keys/hubwindowshortcuts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/lanterra/hubwindow/hubwindowtest.h"
#include "pluginutils/diagnosticstool.h"
#include "pluginutils/menusim.h"
#include "win32/messages.h"

namespace hubwindowtest {
namespace {

using pluginutils::DiagnosticsTool;

class HubWindowShortcutsTest : public HubWindowTest {
protected:
    // The flag is set before any test calls Create, so the factory supplies the plug-in's own
    // shortcuts object instead of a fake when the window asks for one.
    void SetUp() override {
        HubWindowTest::SetUp();
        m_factory->realShortcuts = true;
    }

    // The commands run since the `first` run of the process's record.
    static std::vector<std::string> CommandsRun(std::size_t first = 0) {
        // The record grows over the whole test, so a caller notes its size beforehand and passes
        // it as `first`; with 3 earlier runs, reading starts at index 3. Text arguments are
        // appended to the name, as in "PresenceAreaFocusSetterCommand
        // isBriselMessagingMode=false".
        std::vector<std::string> names;
        const std::vector<pluginutils::sim::CommandRun> runs = pluginutils::sim::commandRuns();
        for (std::size_t index = first; index < runs.size(); ++index) {
            const pluginutils::sim::CommandRun& run = runs[index];
            std::string name = run.name;
            for (const auto& [key, value] : run.textArguments) {
                name += " " + Narrow(key) + "=" + Narrow(value);
            }
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(HubWindowShortcutsTest, EachHotKeyRunsItsActionAndTheCallOneOnlyInOneWindowMode) {
    struct Case {
        int id;
        bool oneWindow;
        std::vector<std::string> commands;
        std::vector<std::string> payloads;
        // True when the window leaves the hot key unhandled and the message reaches
        // DefWindowProcW.
        bool fallsThrough;
    };
    // The call hot key appears twice because its outcome depends on the mode: outside one-window
    // mode it runs nothing and falls through, just like the unknown id 0xB0FF in the last row.
    const Case cases[] = {
        {DiagnosticsTool::ShortCutRegID,
         false,
         {},
         {"IPluginRuntime.SendPayload(null, \"OpenServiceDiscoveryWindow\")"},
         false},
        {DiagnosticsTool::ContactResolution_ShortCutRegID,
         false,
         {},
         {"IPluginRuntime.SendPayload(null, \"OpenContactResolutionWindow\")"},
         false},
        {DiagnosticsTool::SeachHubWindow_ShortCutRegID, false, {"SeachHubWindow"}, {}, false},
        {DiagnosticsTool::MakeCallOnHubWindow_ShortCutRegID, false, {}, {}, true},
        {DiagnosticsTool::MakeCallOnHubWindow_ShortCutRegID, true, {"MakeCallForConrrentConv"}, {}, false},
        {DiagnosticsTool::SetFocusToInputBox, false, {"InputBoxFocusSetterCommand"}, {}, false},
        {DiagnosticsTool::SetFocusToPresenceArea, false, {"PresenceAreaFocusSetterCommand"}, {}, false},
        {DiagnosticsTool::SetFocusToPresenceMenu,
         false,
         {"PresenceAreaFocusSetterCommand isBriselMessagingMode=false"},
         {},
         false},
        {0xB0FF, false, {}, {}, true},
    };
    Create();
    for (const Case& c : cases) {
        // Set for every case, since all of them share one window and the mode would otherwise
        // carry over from the row before.
        m_window->SetOneWindowMode(c.oneWindow);
        ClearJournals();
        const std::size_t before = pluginutils::sim::commandRuns().size();
        Send(WM_HOTKEY, static_cast<WPARAM>(c.id));
        // Anything an action posts instead of running at once is carried out here, before the
        // results are read.
        win32::sim::pump();
        EXPECT_EQ(CommandsRun(before), c.commands) << c.id;
        EXPECT_EQ(HostCalls("IPluginRuntime.SendPayload"), c.payloads) << c.id;
        EXPECT_EQ(!DesktopCalls("DefWindowProcW").empty(), c.fallsThrough) << c.id;
    }
}

TEST_F(HubWindowShortcutsTest, TabShortcutsRegisteredAgainLeaveOneSet) {
    Create();
    // The tab shortcuts are bound to the hub screen's window, so the screen has to exist before
    // they are registered.
    m_window->CreateHubScreenView();
    ASSERT_NE(m_factory->hubScreen, nullptr);
    m_window->RegisterTabShortcuts();
    m_window->RegisterTabShortcuts();
    const std::vector<pluginutils::sim::Shortcut> shortcuts = pluginutils::sim::registeredShortcuts();
    // Six registrations belong to the hub screen and three to other windows. If the second call
    // added to the first set instead of replacing it, there would be more than nine.
    ASSERT_EQ(shortcuts.size(), 9u);
    std::size_t onHubScreen = 0;
    for (const pluginutils::sim::Shortcut& shortcut : shortcuts) {
        onHubScreen += shortcut.window == m_factory->hubScreen->window ? 1 : 0;
        EXPECT_EQ(shortcut.priority, 2);
        EXPECT_TRUE(shortcut.includeChildren && shortcut.consume);
    }
    EXPECT_EQ(onHubScreen, 6u);
    // The window's end takes every registration with it.
    DestroyWindow(Window());
    m_window.reset();
    // The factory holds on to the shortcuts object too, so the registrations are checked only
    // after this hold is released as well.
    m_factory->hubShortcuts.reset();
    EXPECT_TRUE(pluginutils::sim::registeredShortcuts().empty());
}

TEST_F(HubWindowShortcutsTest, AnIdNeverRegisteredDoesNothing) {
    Create();
    ClearJournals();
    EXPECT_FALSE(m_factory->hubShortcuts->OnShortcutKey(nullptr, 4242));
    EXPECT_FALSE(m_factory->hubShortcuts->OnShortcutKey(nullptr, 0));
    // Called without a start index, this reads the record from its beginning, so a command run
    // while the window was being created would fail the test too.
    EXPECT_TRUE(CommandsRun().empty());
    EXPECT_TRUE(Calls("").empty());
    // The settings shortcut opens the settings menu (the window has no menus here).
    const int settings = pluginutils::sim::registeredShortcuts().front().id;
    // The id was taken from the first registration, so the test relies on the settings shortcut
    // being registered before the others. A false result does not mean that nothing ran: the menu
    // call is still recorded once.
    EXPECT_FALSE(m_factory->hubShortcuts->OnShortcutKey(nullptr, settings));
    EXPECT_EQ(Calls("Menus.ShowSettingsMenu").size(), 1u);
}

}  // namespace
}  // namespace hubwindowtest
