/*
 * Registers shortcuts on simulated windows, presses keys and checks who took each press: a hot
 * key, the listener's keyboard hook or the focused window. Handlers write into one shared log,
 * while keys that get through to a window collect in m_reached, so a test can tell a shortcut that
 * was heard from one that was also consumed. The order of registration matters, since the ids in
 * the expected lines count up from 1 within a test.
 */
#include "pluginutils/shortcutkeyslistener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/pluginutils/pluginutilstest.h"
#include "pluginutils/menusim.h"
#include "support/recordingwindowclass.h"
#include "win32/activation.h"
#include "win32/hotkey.h"
#include "win32/inputsim.h"
#include "win32/window.h"

namespace {

using pluginutils::ShortcutKeysListener;
using Taker = win32::sim::KeyPress::Taker;

// kKey has to be part of a code; a modifier without it is refused at registration.
constexpr int kCtrl = ShortcutKeysListener::kKey | ShortcutKeysListener::kControl;
constexpr int kAlt = ShortcutKeysListener::kKey | ShortcutKeysListener::kAlt;

// Writes a handle the way the library's journal does: lower-case hexadecimal without leading
// zeros.
std::string Hex(HWND window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%zx",
                  static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(window)));
    return text;
}

class RecordingShortcuts final : public pluginutils::IShortcutKeysHandler {
public:
    // The log is held by reference so that several handlers write into one sequence, which makes
    // their relative order visible. It must outlive them. The stop flag is the answer given to a
    // press.
    RecordingShortcuts(std::vector<std::string>& log, std::string name, bool stop)
        : m_log(log), m_name(std::move(name)), m_stop(stop) {}
    bool OnShortcutKey(HWND, int id) override {
        m_log.push_back(m_name + " " + std::to_string(id));
        return m_stop;
    }
    bool OnShortcutKeyReleased(int id) override {
        m_log.push_back(m_name + " released " + std::to_string(id));
        return false;
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    bool m_stop;
};

class ShortcutKeysTest : public PluginUtilsTest {
protected:
    void SetUp() override {
        PluginUtilsTest::SetUp();
        m_class = std::make_unique<RecordingWindowClass>([this](HWND, UINT message, WPARAM wParam, LPARAM) {
            // Combinations with Alt arrive as WM_SYSKEYDOWN, so both messages count as a key
            // reaching a window.
            if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
                m_reached.push_back(wParam);
            }
        });
        m_hub = m_class->Create(0, 0, 380, 635);
        // Showing the window activates it, which the tests that press keys without setting the
        // focus first build on.
        ShowWindow(m_hub, SW_SHOW);
        m_view = m_class->Create(0, 30, 380, 600, m_hub);
        m_first = std::make_shared<RecordingShortcuts>(m_log, "first", false);
        m_second = std::make_shared<RecordingShortcuts>(m_log, "second", false);
    }

    void TearDown() override {
        // Registrations refer to the windows, so they are dropped while those still exist.
        pluginutils::sim::reset();
        m_class.reset();
        PluginUtilsTest::TearDown();
    }

    std::unique_ptr<RecordingWindowClass> m_class;
    HWND m_hub = nullptr;
    HWND m_view = nullptr;
    std::vector<std::string> m_log;
    std::vector<WPARAM> m_reached;
    // These are the owning references. The listener does not keep a handler alive, so a test can
    // end one by resetting its pointer.
    std::shared_ptr<RecordingShortcuts> m_first;
    std::shared_ptr<RecordingShortcuts> m_second;
};

struct CodeCase {
    const char* name;
    int code;
    UINT modifiers;  // held down for the press
    UINT key;
    bool taken;
};

void PrintTo(const CodeCase& test, std::ostream* out) { *out << test.name; }

class ModifierCodeTest : public ShortcutKeysTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ModifierCodeTest, TheCodeNamesExactlyTheModifiersHeldDown) {
    const CodeCase& test = GetParam();
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, test.code, 'F', m_first);
    const auto press = win32::sim::pressKey(test.modifiers, test.key);
    // The two checks belong together: a press taken by the hook has told the handler, and one that
    // was not has told nobody.
    EXPECT_EQ(press.taker == Taker::Hook, test.taken);
    EXPECT_EQ(m_log.empty(), !test.taken);
}

// The match is exact: Alt+Shift+F does not satisfy the code for Alt+F, and neither does F alone.
// Letters are given in upper case because that is their virtual key code.
INSTANTIATE_TEST_SUITE_P(Codes, ModifierCodeTest,
                         ::testing::Values(CodeCase{"AltF", kAlt, MOD_ALT, 'F', true},
                                           CodeCase{"KeyAlone", ShortcutKeysListener::kKey, 0, 'F', true},
                                           CodeCase{"ExtraModifier", kAlt, MOD_ALT | MOD_SHIFT, 'F', false},
                                           CodeCase{"MissingModifier", kAlt, 0, 'F', false},
                                           CodeCase{"OtherKey", kAlt, MOD_ALT, 'G', false},
                                           CodeCase{"ControlIsNotAlt", kCtrl, MOD_ALT, 'F', false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShortcutKeysTest, AShortcutOfAWindowCountsWhileTheFocusIsInside) {
    // With both flags true the shortcut also works from the child view and takes the key. With
    // both false it needs the focus on the hub itself and lets the key pass.
    const int onHub = ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, kCtrl, '1', m_first);
    const int onlyHub =
        ShortcutKeysListener::RegisterShortcutKey(m_hub, false, false, 2, kCtrl, '2', m_second);
    SetFocus(m_view);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, '1').taker, Taker::Hook);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, '2').taker, Taker::Window);  // not on the window itself
    SetFocus(m_hub);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, '2').taker, Taker::Window);  // seen, not consumed
    EXPECT_EQ(m_log, (std::vector<std::string>{"first " + std::to_string(onHub), "first released 1",
                                               "second " + std::to_string(onlyHub), "second released 2"}));
    // Both presses of 2 got through, one unheard and one heard; the press of 1 was consumed.
    EXPECT_EQ(m_reached, (std::vector<WPARAM>{'2', '2'}));
}

TEST_F(ShortcutKeysTest, HigherPrioritiesComeFirstAndATrueAnswerStopsTheOthers) {
    auto stopper = std::make_shared<RecordingShortcuts>(m_log, "stopper", true);
    // Registered with priorities 1, 5 and 3 as ids 1, 2 and 3. Priority 5 hears the press first,
    // then 3, whose true answer keeps it from priority 1. The release goes only to the two that
    // heard the press, in the same order.
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 1, kCtrl, 'T', m_first);
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 5, kCtrl, 'T', m_second);
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 3, kCtrl, 'T', stopper);
    win32::sim::pressKey(MOD_CONTROL, 'T');
    EXPECT_EQ(m_log,
              (std::vector<std::string>{"second 2", "stopper 3", "second released 2", "stopper released 3"}));
}

TEST_F(ShortcutKeysTest, AHandlerThatIsGoneIsPassedOverAndTheKeyGoesOn) {
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, kCtrl, 'T', m_first);
    // Drops the only owning reference. The registration remains but takes nothing, although it was
    // made to consume the key.
    m_first.reset();
    EXPECT_FALSE(pluginutils::sim::registeredShortcuts().front().handlerAlive);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, 'T').taker, Taker::Window);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(ShortcutKeysTest, TheHookGoesWithTheLastRegistrationAndUnknownIdsAreRefused) {
    const int a = ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, kCtrl, '1', m_first);
    const int b = ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, kCtrl, '2', m_first);
    // One hook serves both registrations, so it must survive the removal of the first and go with
    // the second.
    EXPECT_EQ(win32::sim::keyboardHookCount(), 1u);
    EXPECT_TRUE(ShortcutKeysListener::UnRegisterShortcutKey(a));
    EXPECT_EQ(win32::sim::keyboardHookCount(), 1u);
    EXPECT_TRUE(ShortcutKeysListener::UnRegisterShortcutKey(b));
    EXPECT_EQ(win32::sim::keyboardHookCount(), 0u);
    EXPECT_FALSE(ShortcutKeysListener::UnRegisterShortcutKey(b));
    // Zero is the result of a failed registration and therefore never a valid id.
    EXPECT_FALSE(ShortcutKeysListener::UnRegisterShortcutKey(0));
    EXPECT_EQ(ShortcutKeysListener::RegisterShortcutKey(reinterpret_cast<HWND>(0x4711), true, true, 2, kCtrl,
                                                        '1', m_first),
              0);
    EXPECT_EQ(ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, ShortcutKeysListener::kControl,
                                                        '1', m_first),
              0);
    // Refused calls are recorded as well. The code and key appear as decimal numbers: 8 is
    // kControl and 49 the character 1.
    EXPECT_EQ(pluginutils::sim::journal().back(),
              "ShortcutKeysListener.RegisterShortcutKey(" + Hex(m_hub) + ", true, true, 2, 8, 49) -> 0");
}

TEST_F(ShortcutKeysTest, AHotKeyOfTheSameCombinationComesFirst) {
    // MOD_NOREPEAT is not part of the combination, so a plain Ctrl+E still matches. The hot key is
    // served before the hook and the handler hears nothing.
    RegisterHotKey(m_hub, 0xB005, MOD_CONTROL | MOD_NOREPEAT, 'E');
    ShortcutKeysListener::RegisterShortcutKey(m_hub, true, true, 2, kCtrl, 'E', m_first);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, 'E').taker, Taker::HotKey);
    EXPECT_TRUE(m_log.empty());
}

}  // namespace
