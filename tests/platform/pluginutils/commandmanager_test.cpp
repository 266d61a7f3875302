/*
 * Checks how commands are registered, replaced, removed and run by name, both at once and through
 * the message queue. The tests drive the CommandManager singleton and then read two records kept
 * beside it: commandRuns, which tells for each attempted run whether a command ran and with which
 * arguments, and the journal, which lists the calls made. RecordingCommand keeps the contexts it
 * was executed with, so a test can tell a command that ran from one that was merely looked up. An
 * asynchronous run stays out of commandRuns until the queue is pumped.
 */
#include "pluginutils/commandmanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/quelvoselectioncontextstruct.h"
#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/recordingcommand.h"
#include "pluginutils/sim.h"
#include "win32/sim.h"

namespace {

using pluginutils::CommandManager;
using pluginutils::sim::RecordingCommand;

// A command that takes itself out of the manager while it runs.
class SelfRemovingCommand final : public pluginutils::Command {
public:
    void execute(std::shared_ptr<QuelvoSelectionContextStruct>) override {
        // Called from inside runCommandByName, so the manager has to cope with its registrations
        // changing in the middle of a run. The result is stored for the test to check afterwards.
        removed = CommandManager::instance()->removeCommandByName(getName());
    }
    bool isEnabled() const override { return true; }
    std::string getName() const override { return "UpdateSizeCmd"; }
    bool removed = false;
};

class CommandManagerTest : public PluginUtilsTest {
protected:
    // Refers to the process-wide instance, so each test relies on the fixture for starting without
    // commands from the one before.
    CommandManager& m_manager = *CommandManager::instance();
};

TEST_F(CommandManagerTest, RunsARegisteredCommandByNameAtOnceWithTheCallersContext) {
    const auto command = std::make_shared<RecordingCommand>("OnSessionChangedCommand");
    ASSERT_TRUE(m_manager.addCommand(command));
    auto context = std::make_shared<QuelvoSelectionContextStruct>();
    context->numberArguments[L"WPARAM"] = 7;
    context->numberArguments[L"LPARAM"] = -2;
    context->textArguments.emplace(com::Bstr(L"IsCancled"), com::Bstr(L"TRUE"));
    // The raw address is taken before the pointer is moved away. Comparing it later proves that
    // the command received this very object and not a copy.
    const QuelvoSelectionContextStruct* sent = context.get();

    EXPECT_TRUE(m_manager.runCommandByName("OnSessionChangedCommand", std::move(context)));
    ASSERT_EQ(command->contexts().size(), 1u);
    EXPECT_EQ(command->contexts()[0].get(), sent);

    const auto runs = pluginutils::sim::commandRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].ran);
    EXPECT_TRUE(runs[0].hasContext);
    // Maps compare by sorted key, so LPARAM stands first here although WPARAM was set first. The
    // value -2 checks that the sign survives.
    EXPECT_EQ(runs[0].numberArguments, (std::map<std::wstring, LONG_PTR>{{L"LPARAM", -2}, {L"WPARAM", 7}}));
    EXPECT_EQ(runs[0].textArguments, (std::map<std::wstring, std::wstring>{{L"IsCancled", L"TRUE"}}));
}

TEST_F(CommandManagerTest, ACommandNoPlugInRegisteredRunsNothingButIsRecorded) {
    EXPECT_FALSE(m_manager.runCommandByName("ScreenShareDisplayChangeCommand",
                                            std::make_shared<QuelvoSelectionContextStruct>()));
    // A null context is accepted too; the record tells it from an empty one through hasContext.
    EXPECT_FALSE(m_manager.runCommandByName("EndHubSearchBox", nullptr));
    const auto runs = pluginutils::sim::commandRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].name, "ScreenShareDisplayChangeCommand");
    EXPECT_FALSE(runs[0].ran);
    EXPECT_TRUE(runs[0].hasContext);
    EXPECT_TRUE(runs[0].textArguments.empty());
    EXPECT_FALSE(runs[1].hasContext);
}

// The two refusals differ: the removed command is no longer known, while the disabled one is still
// registered and is turned down when it is run.
TEST_F(CommandManagerTest, ARemovedOrDisabledCommandNoLongerRuns) {
    const auto shown = std::make_shared<RecordingCommand>("ShowHubWindow");
    const auto disabled = std::make_shared<RecordingCommand>("DisableCreateVoicemail", false);
    m_manager.addCommand(shown);
    m_manager.addCommand(disabled);
    EXPECT_TRUE(m_manager.removeCommandByName("ShowHubWindow"));
    // The second removal finds nothing and reports false.
    EXPECT_FALSE(m_manager.removeCommandByName("ShowHubWindow"));
    EXPECT_FALSE(m_manager.runCommandByName("ShowHubWindow", nullptr));
    EXPECT_FALSE(m_manager.runCommandByName("DisableCreateVoicemail", nullptr));
    EXPECT_TRUE(shown->contexts().empty());
    EXPECT_TRUE(disabled->contexts().empty());
    EXPECT_EQ(pluginutils::sim::registeredCommands(), (std::vector<std::string>{"DisableCreateVoicemail"}));
}

TEST_F(CommandManagerTest, ACommandRegisteredAgainReplacesTheEarlierOne) {
    const auto first = std::make_shared<RecordingCommand>("UpdateSizeCmd");
    const auto second = std::make_shared<RecordingCommand>("UpdateSizeCmd");
    m_manager.addCommand(first);
    m_manager.addCommand(second);
    m_manager.runCommandByName("UpdateSizeCmd", nullptr);
    EXPECT_TRUE(first->contexts().empty());
    EXPECT_EQ(second->contexts().size(), 1u);
    // Neither a null command nor one with an empty name can be registered, since there would be no
    // name to run it by.
    EXPECT_FALSE(m_manager.addCommand(nullptr));
    EXPECT_FALSE(m_manager.addCommand(std::make_shared<RecordingCommand>("")));
    // The journal notes calls, not successes: the two rejected registrations appear in it as well,
    // in the order they were made.
    EXPECT_EQ(pluginutils::sim::journal(), (std::vector<std::string>{
                                               "CommandManager.addCommand(\"UpdateSizeCmd\")",
                                               "CommandManager.addCommand(\"UpdateSizeCmd\")",
                                               "CommandManager.runCommandByName(\"UpdateSizeCmd\")",
                                               "CommandManager.addCommand(null)",
                                               "CommandManager.addCommand(\"\")",
                                           }));
}

TEST_F(CommandManagerTest, ACommandMayRemoveItselfWhileItRuns) {
    auto command = std::make_shared<SelfRemovingCommand>();
    // Watches the command's lifetime without prolonging it.
    const std::weak_ptr<SelfRemovingCommand> watch = command;
    m_manager.addCommand(command);
    EXPECT_TRUE(m_manager.runCommandByName("UpdateSizeCmd", nullptr));
    EXPECT_TRUE(command->removed);
    // The test's own reference is the last one it holds. If the manager still kept the command
    // after its removal, the watch would not expire.
    command.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(CommandManagerTest, AnAsynchronousRunHappensWhenTheQueueIsPumpedWithTheCommandOfThatMoment) {
    // No command of this name exists yet, and queuing the run must not fail for that: the name is
    // looked up only when the queue is pumped.
    m_manager.runCommandByNameAsync("SeachHubWindow", nullptr);
    const auto command = std::make_shared<RecordingCommand>("SeachHubWindow");
    m_manager.addCommand(command);  // registered before the queue runs
    EXPECT_TRUE(command->contexts().empty());
    EXPECT_TRUE(pluginutils::sim::commandRuns().empty());
    win32::sim::pump();
    EXPECT_EQ(command->contexts().size(), 1u);
    ASSERT_EQ(pluginutils::sim::commandRuns().size(), 1u);
    EXPECT_TRUE(pluginutils::sim::commandRuns()[0].ran);
    // The asynchronous call is journaled when it is made, ahead of the registration that follows
    // it, although the run itself comes later.
    EXPECT_EQ(pluginutils::sim::journal().front(),
              "CommandManager.runCommandByNameAsync(\"SeachHubWindow\")");
}

}  // namespace
