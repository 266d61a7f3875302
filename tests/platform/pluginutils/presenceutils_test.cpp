#include "pluginutils/presenceutils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/processutils.h"
#include "pluginutils/sim.h"
#include "pluginutils/windowutils.h"
#include "support/recordingwindowclass.h"

namespace {

using pluginutils::PresenceUtils;

class FixedPresence final : public QarnUnified::Presence {
public:
    FixedPresence(std::int32_t state, std::string text) : m_state(state), m_text(std::move(text)) {}
    std::int32_t getState() const override { return m_state; }
    std::string getStatusText() const override { return m_text; }

private:
    std::int32_t m_state;
    std::string m_text;
};

struct TextCase {
    std::int32_t state;
    const char* text;
    // Whether a blank status text may be replaced by the state's name.
    bool stateWhenEmpty;
    const wchar_t* expected;
};

class PresenceTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PresenceTextTest, TheStatusTextOrTheStatesName) {
    const auto presence = std::make_shared<FixedPresence>(GetParam().state, GetParam().text);
    EXPECT_EQ(PresenceUtils::getPresenceText(presence, GetParam().stateWhenEmpty), GetParam().expected);
}

// A status text wins over the state, so state 4 gives "In a meeting" and not "Away". Without a
// text the name appears only when asked for, and state 3 has none, so its result stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, PresenceTextTest,
                         ::testing::Values(TextCase{4, "In a meeting", false, L"In a meeting"},
                                           TextCase{4, "Caf\xC3\xA9", false, L"Caf\u00e9"},  // UTF-8
                                           TextCase{2, "", false, L""},
                                           TextCase{2, "", true, L"Do Not Disturb"},
                                           TextCase{0, "", true, L"Available"},
                                           TextCase{4, "", true, L"Away"}, TextCase{3, "", true, L""}));

TEST(PresenceUtilsTest, NoPresenceHasNoText) {
    EXPECT_EQ(PresenceUtils::getPresenceText(nullptr, true), L"");
}

class ProcessAndWindowUtilsTest : public PluginUtilsTest {};

TEST_F(ProcessAndWindowUtilsTest, AScreenReaderRunsOnlyWhenTheSimulationSaysSo) {
    EXPECT_FALSE(pluginutils::ProcessUtils::checkIfScreenReaderIsRunning());
    pluginutils::sim::setScreenReaderRunning(true);
    EXPECT_TRUE(pluginutils::ProcessUtils::checkIfScreenReaderIsRunning());
    // The flag belongs to the library and not to the fixture, so reset has to clear it.
    pluginutils::sim::reset();
    EXPECT_FALSE(pluginutils::ProcessUtils::checkIfScreenReaderIsRunning());
}

TEST_F(ProcessAndWindowUtilsTest, TheTopParentIsReachedThroughParentsAndOwners) {
    RecordingWindowClass windows([](HWND, UINT, WPARAM, LPARAM) {});
    const HWND hub = windows.Create(0, 0, 300, 200);
    const HWND panel = windows.Create(0, 0, 100, 100, hub);
    const HWND button = windows.Create(0, 0, 10, 10, panel);
    // Without WS_CHILD the hub becomes this window's owner, not its parent, which is the second
    // kind of link the search must follow. The class name is registered by the windows object, so
    // that must exist first.
    const HWND owned = CreateWindowExW(0, RecordingWindowClass::ClassName, L"box", 0, 0, 0, 50, 50, hub,
                                       nullptr, nullptr, nullptr);
    EXPECT_EQ(pluginutils::WindowUtils::GetTopParent(button), hub);
    EXPECT_EQ(pluginutils::WindowUtils::GetTopParent(owned), hub);
    // A window with nothing above it is its own top, and a null handle gives null.
    EXPECT_EQ(pluginutils::WindowUtils::GetTopParent(hub), hub);
    EXPECT_EQ(pluginutils::WindowUtils::GetTopParent(nullptr), nullptr);
}

}  // namespace
