// The plug-in's commands, run by name through the command manager as other plug-ins run
// them.

#include "host/quelvoselectioncontextstruct.h"
#include "plugintest.h"
#include "pluginutils/commandmanager.h"

namespace plugintest {
namespace {

// Runs each command against an initialised plug-in. The journals are cleared after Init, so
// start-up calls do not mix with those of the command.
class CommandsTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        Init();
        ClearJournals();
    }

    // A null name gives a context without the property, while a null value gives one whose
    // property was set from null text. The sign-out cases test the two separately.
    static std::shared_ptr<QuelvoSelectionContextStruct> Context(const wchar_t* name, const wchar_t* value) {
        auto context = std::make_shared<QuelvoSelectionContextStruct>();
        if (name != nullptr) {
            context->SetProperty(name, value);
        }
        return context;
    }

    // Returns what the command manager reports for the name. The tests assert it first, so that an
    // unknown command is not mistaken for one that did nothing.
    static bool Run(const char* name, std::shared_ptr<QuelvoSelectionContextStruct> context) {
        return pluginutils::CommandManager::instance()->runCommandByName(name, std::move(context));
    }
};

// Only "TRUE" exactly is a fast login; without the argument the framework is not asked.
// The runtime hears of the sign-out in every case.
TEST_F(CommandsTest, RequestLogoutSignsOutAsTheArgumentSays) {
    struct Case {
        const char* name;
        std::shared_ptr<QuelvoSelectionContextStruct> context;
        // The calls expected on the system service; empty where the framework must not be asked.
        std::vector<std::string> signOuts;
    };
    const Case cases[] = {
        {"TRUE", Context(L"ArgumentFastLogin", L"TRUE"), {"SystemService.signOut(true)"}},
        {"true", Context(L"ArgumentFastLogin", L"true"), {"SystemService.signOut(false)"}},
        {"1", Context(L"ArgumentFastLogin", L"1"), {"SystemService.signOut(false)"}},
        {"null text", Context(L"ArgumentFastLogin", nullptr), {}},
        {"absent", Context(nullptr, nullptr), {}},
        {"no context", nullptr, {}},
    };
    for (const Case& c : cases) {
        // The service's call list keeps growing over the loop, so its length is noted here and
        // only the entries after it are compared. If the first case added one call, the second
        // starts one entry further on and does not see it.
        const std::size_t before = m_system->calls().size();
        m_host.clearJournal();
        ASSERT_TRUE(Run("RequestLogout", c.context)) << c.name;
        const std::vector<std::string> calls = m_system->calls();
        const std::vector<std::string> signOuts(calls.begin() + static_cast<std::ptrdiff_t>(before),
                                                calls.end());
        EXPECT_EQ(signOuts, c.signOuts) << c.name;
        // Checked even where no sign-out was requested: the runtime is told exactly once per
        // command.
        EXPECT_EQ(HostCalls("IPluginRuntime.SignOutCompleted").size(), 1u) << c.name;
    }
}

TEST_F(CommandsTest, RequestRelaunchReturnsBeforeTheRelaunchWhichRunsFromTheQueue) {
    ASSERT_TRUE(Run("RequestRelaunch", nullptr));
    // The command has returned but the relaunch must still be waiting in the queue; running it
    // directly would relaunch from inside the caller's command.
    EXPECT_TRUE(HostCalls("IPluginRuntime.Relaunch").empty());
    win32::sim::pump();
    EXPECT_EQ(HostCalls("IPluginRuntime.Relaunch").size(), 1u);
}

// Any text of "RoomChatTabShow", even "false", shows the room-chat tab.
TEST_F(CommandsTest, SwitchRoomChatTabShowsForAnyTextAndHidesWithout) {
    struct Case {
        std::shared_ptr<QuelvoSelectionContextStruct> context;
        const wchar_t* logged;
    };
    const Case cases[] = {
        {Context(L"RoomChatTabShow", L"false"), L"Switch room chat tab notify isShow:1"},
        {Context(L"RoomChatTabShow", nullptr), L"Switch room chat tab notify isShow:0"},
        {nullptr, L"Switch room chat tab notify isShow:0"},
    };
    for (const Case& c : cases) {
        // Clearing the journal lets each round expect exactly one line, without those of earlier
        // rounds.
        m_host.clearJournal();
        ASSERT_TRUE(Run("SwitchRoomChatTabCommand", c.context));
        EXPECT_EQ(LogLines(L"Switch room chat tab notify isShow:"), (std::vector<std::wstring>{c.logged}));
    }
}

TEST_F(CommandsTest, ShowHubWindowBringsTheHiddenHubWindowBack) {
    ASSERT_TRUE(Run("ShowHubWindow", nullptr));
    // There is no pump before this check, so the window must be visible as soon as the command
    // returns.
    EXPECT_TRUE(IsWindowVisible(HubWindow()));
}

}  // namespace
}  // namespace plugintest
