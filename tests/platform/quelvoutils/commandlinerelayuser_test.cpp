// The command-line relay takes command lines only from the running client's own user.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quelvoutils/commandlinehelper.h"
#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

// Only the command line is kept; the second argument is dropped, so the test can compare the
// received lines as one list.
class Recorder final : public quelvoutils::CommandLineObserver {
public:
    void OnCommandLine(const std::string& commandLine, const std::string&) override {
        received.push_back(commandLine);
    }
    std::vector<std::string> received;
};

class CommandLineRelayUserTest : public SimDesktopTest {
protected:
    // The fixture keeps its own reference, so the test can still read what was received after
    // handing the observer over.
    std::shared_ptr<Recorder> m_observer = std::make_shared<Recorder>();
};

TEST_F(CommandLineRelayUserTest, OnlyTheClientsOwnUserReachesTheObservers) {
    quelvoutils::CommandLineHelper::listenForCommandLine(m_observer);
    const std::uint32_t self = quelvoutils::sim::clientUserId();
    quelvoutils::sim::relayCommandLine("--userpass=mallory:pw --autologin=true", self + 1);
    // The foreign id must differ from the client's own: it is 0, unless the client itself is user
    // 0, in which case it is 1.
    quelvoutils::sim::relayCommandLine("--userpass=root:pw", 0 == self ? 1 : 0);
    quelvoutils::sim::relayCommandLine("--userpass=jo:pw", self);
    // A line relayed without a user id is expected to count as the client's own.
    quelvoutils::sim::relayCommandLine("/min");
    // The expectations come after the pump, so the test does not depend on delivery inside the
    // relay call.
    win32::sim::pump();
    EXPECT_EQ(m_observer->received, (std::vector<std::string>{"--userpass=jo:pw", "/min"}));
    EXPECT_EQ(quelvoutils::sim::refusedCommandLines(), 2u);
    quelvoutils::sim::reset();
    EXPECT_EQ(quelvoutils::sim::refusedCommandLines(), 0u);
}

}  // namespace
