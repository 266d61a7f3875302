// UI automation at start-up: only in automation mode, only on a port the registry gives
// as a number from 1 to 65534, only for a driver that has the token; stopped and joined
// at unload.

#include "platform/quelvoutils/automationdriver.h"
#include "plugintest.h"
#include "quelvoutils/automationutils.h"
#include "quelvoutils/registryutils.h"
#include "quelvoutils/sim.h"
#include "support/testfolder.h"
#include "win32/registrysim.h"

namespace plugintest {
namespace {

constexpr const wchar_t* kPortKey = L"SOFTWARE\\Korvath\\Korvath Quelvo\\LogPlayerPort";
constexpr std::chrono::milliseconds kDeadline{automationtest::kDeadlineMs};

class AutomationTest : public PluginTest {
protected:
    // The token folder and automation mode are set before a test calls Init, because the listener
    // is started during initialisation. Tests call Init themselves so that they can store a port
    // first.
    void SetUp() override {
        PluginTest::SetUp();
        quelvoutils::sim::setAutomationTokenDirectory(m_tokens.path().string());
        m_host.setAutomationMode(true);
    }

    // A failed ASSERT leaves this helper alone, not the test that called it.
    static void StorePort(const std::wstring& text) {
        ASSERT_TRUE(quelvoutils::RegistryUtils::setRegistryKeyStringValue(HKEY_CURRENT_USER, kPortKey, L"",
                                                                          text, KEY_WRITE));
    }

    // The first line of the listener's token file. The file's name comes from the running
    // listener, so call this after Init. Without a line break the whole text is returned.
    static std::string Token() {
        const std::string text = automationtest::ReadFile(quelvoutils::sim::automationListener().tokenFile);
        return text.substr(0, text.find('\n'));
    }

    TestFolder m_tokens{"automation"};
};

TEST_F(AutomationTest, ThePortComesFromTheRegistryAndOnlyANumberFromOneTo65534IsTaken) {
    const std::uint32_t free = automationtest::FreePort();
    struct Case {
        const char* name;
        // With nullopt nothing is written to the registry. That case stands first, before a round
        // has stored a value, and expects the default port 45678.
        std::optional<std::wstring> stored;
        std::uint32_t port;  // 0: the listener stays off
    };
    const Case cases[] = {
        {"no value", std::nullopt, 45678},
        {"a number", std::to_wstring(free), free},
        {"letters after digits", L"4567x", 0},
        {"a sign", L"+4567", 0},
        {"a blank", L" 4567", 0},
        {"zero", L"0", 0},
        {"the last port", L"65535", 0},
        {"beyond 32 bits", L"99999999999", 0},
    };
    for (const Case& c : cases) {
        if (c.stored) {
            StorePort(*c.stored);
        }
        Init();
        const auto listener = quelvoutils::sim::automationListener();
        EXPECT_EQ(listener.running, c.port != 0) << c.name;
        EXPECT_EQ(quelvoutils::sim::automationHost().running, c.port != 0) << c.name;
        if (c.port != 0) {
            EXPECT_EQ(listener.port, c.port) << c.name;
            EXPECT_EQ(listener.address, "127.0.0.1") << c.name;
            // The automation host and client use the port after the listener's, which explains the
            // upper limit: 65534 leaves 65535 for them, while 65535 would need 65536, beyond the
            // range of a port.
            EXPECT_EQ(quelvoutils::sim::automationHost().port, c.port + 1) << c.name;
            EXPECT_EQ(quelvoutils::sim::automationClient().port, c.port + 1) << c.name;
            EXPECT_EQ(listener.target, HubWindow()) << c.name;
        } else {
            // Each case with port 0 has stored text, so reading the optional here is valid. The
            // rejected text is quoted unchanged in the line.
            EXPECT_EQ(LogLines(L"The automation port \"" + *c.stored +
                               L"\" is not a number from 1 to 65534; UI automation stays off.")
                          .size(),
                      1u)
                << c.name;
        }
        // Each round needs a new plug-in object, since the port is read at start-up. The journal
        // is cleared so that the count of one line holds per round, and the flags are reset to
        // match the object that Create makes.
        Unload();
        Release();
        m_host.clearJournal();
        m_initialised = m_unloaded = false;
        Create();
    }
}

TEST_F(AutomationTest, ThePortIsReadWithReadAccessOnly) {
    StorePort(std::to_wstring(automationtest::FreePort()));
    Init();
    std::vector<REGSAM> reads;
    for (const win32::sim::RegistryOpening& opening : win32::sim::registryOpenings()) {
        // Openings marked as created are left out, so the list holds the openings of an existing
        // key. Comparing with a list of one entry checks the access right and also that the port
        // was read once.
        if (opening.path.ends_with(L"LogPlayerPort") && !opening.created) {
            reads.push_back(opening.access);
        }
    }
    EXPECT_EQ(reads, (std::vector<REGSAM>{KEY_READ}));
}

TEST_F(AutomationTest, OutsideAutomationModeNothingListens) {
    m_host.setAutomationMode(false);
    Init();
    EXPECT_FALSE(quelvoutils::sim::automationListener().running);
    // Outside automation mode the registry is not opened at all, so even a valid stored port has
    // no effect.
    EXPECT_TRUE(win32::sim::registryOpenings().empty());
}

// A driver without the token gets nothing done; one with it reaches the hub window's
// interpreter through the listener's queue. Unload stops the listener and joins its
// thread before the window goes.
TEST_F(AutomationTest, OnlyADriverWithTheTokenDrivesTheHubWindowAndUnloadStopsTheListener) {
    const std::uint32_t port = automationtest::FreePort();
    StorePort(std::to_wstring(port));
    Init();
    // Drops the calls recorded during Init, leaving those the drivers cause.
    m_calls->clear();
    {
        automationtest::Driver stranger;
        ASSERT_TRUE(stranger.Connect(port)) << stranger.error;
        // The first line stands where the token belongs. The command after it carries its own
        // text, so it would show up in the call list if it were run.
        stranger.Send("not the token\n[CLICK]-[Quelvo]-[1]-[stranger]\n");
        stranger.CloseSending();
        EXPECT_TRUE(stranger.ClosedByListener());
    }
    {
        automationtest::Driver driver;
        ASSERT_TRUE(driver.Connect(port)) << driver.error;
        driver.Send(Token() + "\n[CLICK]-[Quelvo]-[2]-[driver]\n");
        driver.CloseSending();
    }
    // The refused connection counts as a session as well, hence 2. Both must have ended before the
    // pump; otherwise the driver's command might not be in the queue yet.
    ASSERT_TRUE(quelvoutils::sim::waitForAutomationSessions(2, kDeadline));
    win32::sim::pump();
    EXPECT_EQ(quelvoutils::sim::automationListener().peersRefused, 1u);
    EXPECT_EQ(Calls("Automation."),
              (std::vector<std::string>{"Automation.Execute([CLICK]-[Quelvo]-[2]-[driver])"}));

    Unload();
    const auto listener = quelvoutils::sim::automationListener();
    EXPECT_FALSE(listener.running);
    EXPECT_EQ(listener.target, nullptr);
    // The port must no longer accept connections once Unload has returned.
    automationtest::Driver late;
    EXPECT_FALSE(late.Connect(port));
}

}  // namespace
}  // namespace plugintest
