/*
 * Checks how arguments are found in a command line and how whole command lines are passed on to
 * registered observers. The search works on plain text and gives a position and, if asked, a
 * value. Delivery goes through the UI queue, so the tests pump it before they look at what an
 * observer received. Observers and the start-up line belong to the process, which is why the relay
 * tests reset them at both ends.
 */
#include "quelvoutils/commandlinehelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quelvoutils/sim.h"
#include "support/simdesktoptest.h"
#include "win32/sim.h"

namespace {

using quelvoutils::CommandLineHelper;

TEST(ExtractParameter, FindsWholeArgumentsOutsideQuotes) {
    // The position counts characters from 0, quotes included, and is -1 if nothing fits. The
    // quoted path in the ninth row takes up 25 characters and a space follows, so /min is at 26. A
    // name has to end at a blank, an equals sign or the end of the text: --userpass is found in
    // "--userpass=a:b" but not in "--userpassword=a".
    const struct {
        const char* commandLine;
        const char* name;
        int position;
    } cases[] = {
        {"/min", "/min", 0},
        {"quelvo.exe /closed /min", "/min", 19},
        {"quelvo.exe /closed /min", "/closed", 11},
        {"quelvo.exe\t/restored", "/restored", 11},
        {"quelvo.exe /MIN", "/min", 11},  // ASCII case is ignored
        {"quelvo.exe /minimal", "/min", -1},
        {"quelvo.exe x/min", "/min", -1},
        {"\"C:/Program Files/Quelvo /min\" /restored", "/min", -1},
        {"\"C:/Program Files/Quelvo\" /min", "/min", 26},
        {"quelvo.exe --userpass=a:b", "--userpass", 11},
        {"quelvo.exe --userpassword=a", "--userpass", -1},
        {"quelvo.exe", "", -1},
        {"", "/min", -1},
        {"   ", "/min", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLineHelper::extractParameter(c.commandLine, c.name), c.position)
            << c.commandLine << " / " << c.name;
    }
}

TEST(ExtractParameter, GivesTheValueFromTheEqualsSignWithoutQuotes) {
    // The value keeps its equals sign, so one that was given can be told from a bare argument,
    // whose value is empty. Quotes are dropped but the blanks inside them stay: "jo doe:p w" in
    // quotes gives =jo doe:p w.
    const struct {
        const char* commandLine;
        const char* name;
        int position;
        const char* value;
    } cases[] = {
        {"quelvo.exe --userpass=jo:se:cret --autologin=TRUE", "--userpass", 11, "=jo:se:cret"},
        {"quelvo.exe --userpass=jo:se:cret --autologin=TRUE", "--autologin", 33, "=TRUE"},
        {"--userpass=\"jo doe:p w\" /min", "--userpass", 0, "=jo doe:p w"},
        {"--argFile=\"C:/a b/args.txt\"", "--argfile", 0, "=C:/a b/args.txt"},
        {"--autologin /min", "--autologin", 0, ""},
        {"/min", "--userpass", -1, ""},
    };
    for (const auto& c : cases) {
        // Starts with other text to show that the value is overwritten even when the name is
        // missing, as in the last row.
        std::string value = "old text";
        EXPECT_EQ(CommandLineHelper::extractParameter(c.commandLine, c.name, value), c.position)
            << c.commandLine;
        EXPECT_EQ(value, c.value) << c.commandLine;
    }
}

// Joins the two arguments with a bar, so one string comparison checks both.
class RecordingObserver final : public quelvoutils::CommandLineObserver {
public:
    void OnCommandLine(const std::string& commandLine, const std::string& userPassValue) override {
        received.push_back(commandLine + " | " + userPassValue);
    }
    std::vector<std::string> received;
};

class CommandLineRelayTest : public SimDesktopTest {
protected:
    void SetUp() override {
        SimDesktopTest::SetUp();
        quelvoutils::sim::reset();
    }
    void TearDown() override {
        quelvoutils::sim::reset();
        SimDesktopTest::TearDown();
    }

    std::shared_ptr<RecordingObserver> m_first = std::make_shared<RecordingObserver>();
    std::shared_ptr<RecordingObserver> m_second = std::make_shared<RecordingObserver>();
};

TEST_F(CommandLineRelayTest, ARelayedCommandLineReachesEveryObserverOnTheUiQueue) {
    CommandLineHelper::listenForCommandLine(m_first);
    CommandLineHelper::listenForCommandLine(m_second);
    CommandLineHelper::listenForCommandLine(m_first);  // registered once
    EXPECT_EQ(quelvoutils::sim::commandLineListenerCount(), 2u);

    quelvoutils::sim::relayCommandLine("quelvo.exe /min --userpass=jo:pw");
    EXPECT_TRUE(m_first->received.empty());
    win32::sim::pump();
    // The second part is the --userpass value as extractParameter gives it, with the equals sign
    // in front.
    const std::vector<std::string> expected{"quelvo.exe /min --userpass=jo:pw | =jo:pw"};
    EXPECT_EQ(m_first->received, expected);
    EXPECT_EQ(m_second->received, expected);

    CommandLineHelper::forceDisableCommandLineCallback();  // relayed lines still arrive
    quelvoutils::sim::relayCommandLine("");
    win32::sim::pump();
    EXPECT_EQ(m_first->received.back(), " | ");
}

TEST_F(CommandLineRelayTest, ObserversThatLeftOrWentAwayBeforeDeliveryGetNothing) {
    CommandLineHelper::listenForCommandLine(m_first);
    CommandLineHelper::listenForCommandLine(m_second);
    quelvoutils::sim::relayCommandLine("/closed");
    CommandLineHelper::stopListeningForCommandLine(m_first);
    // The test held the sole other reference, so the weak pointer shows below that registering an
    // observer does not keep it alive.
    const std::weak_ptr<RecordingObserver> second = m_second;
    m_second.reset();
    EXPECT_NO_FATAL_FAILURE(win32::sim::pump());
    EXPECT_TRUE(m_first->received.empty());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(quelvoutils::sim::commandLineListenerCount(), 0u);
    // One entry remains although no observer is left: stopping removes an entry, while an observer
    // that simply went away leaves its own behind. Delivery has to skip such an entry.
    EXPECT_EQ(quelvoutils::sim::commandLineEntryCount(), 1u);
}

TEST_F(CommandLineRelayTest, TheStartUpCommandLineReachesObserversRegisteredWhileTheCallbackIsEnabled) {
    quelvoutils::sim::setStartupCommandLine("quelvo.exe /min");
    CommandLineHelper::forceEnableCommandLineCallback();
    CommandLineHelper::listenForCommandLine(m_first);
    EXPECT_TRUE(m_first->received.empty());  // after the current message
    // Disabling after the registration does not call back the delivery already queued for the
    // first observer. The second one registers too late and gets nothing.
    CommandLineHelper::forceDisableCommandLineCallback();
    EXPECT_FALSE(quelvoutils::sim::isCommandLineCallbackEnabled());
    CommandLineHelper::listenForCommandLine(m_second);
    win32::sim::pump();
    EXPECT_EQ(m_first->received, (std::vector<std::string>{"quelvo.exe /min | "}));
    EXPECT_TRUE(m_second->received.empty());
}

}  // namespace
