/*
 * Checks where simulated keyboard and mouse input ends up. A pressed key may be taken by a
 * registered hot key, by a keyboard hook or by the window with the focus, and pressKey tells
 * which. The mouse goes by position or by capture. The fixtures collect what arrived as short
 * strings through the m_observe callback, so that a test can compare a whole sequence at once.
 * Further tests cover SendInput with its refusals and the translation between keys and scan codes.
 */
#include "win32/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/activation.h"
#include "win32/error.h"
#include "win32/hotkey.h"
#include "win32/inputsim.h"
#include "win32/registry.h"
#include "win32/sim.h"
#include "windowtest.h"

namespace {

using Taker = win32::sim::KeyPress::Taker;

// Hook procedures are plain functions without a context argument, so they reach the running test
// through s_test. It is set before a test can install a hook and cleared after the hooks are gone.
class KeyPressTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        s_test = this;
        m_window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200});
        // Entries read "message:wParam". Key releases are left out, so one press gives one entry.
        m_observe = [this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_HOTKEY || message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
                m_keys.push_back(std::to_string(message) + ":" + std::to_string(wParam));
            }
        };
    }

    void TearDown() override {
        // The hooks must go before s_test is cleared, because Hook and Inner follow that pointer
        // without a check.
        for (HHOOK hook : {m_outer, m_inner}) {
            if (hook != nullptr) {
                UnhookWindowsHookEx(hook);
            }
        }
        s_test = nullptr;
        WindowTest::TearDown();
    }

    // A hook that writes what it saw and swallows the presses of `s_swallow`.
    static LRESULT Hook(int code, WPARAM key, LPARAM bits) {
        // Bit 31 of the key data is set when the key is being released.
        const bool release = (bits & (LPARAM{1} << 31)) != 0;
        // GetKeyState returns a negative number while the key is down.
        s_test->m_hooked.push_back(std::to_string(key) + (release ? " up" : " down") +
                                   ((GetKeyState(VK_CONTROL) < 0) ? " ctrl" : ""));
        // A result other than 0 stops the key here. The release is passed on even for a swallowed
        // key.
        if (key == s_test->m_swallow && !release) {
            return 1;
        }
        return CallNextHookEx(s_test->m_outer, code, key, bits);
    }

    // The end of the chain: it returns 0, which lets the key go on to the window, and writes
    // presses only. That is why no "inner" entry follows a release.
    static LRESULT Inner(int, WPARAM key, LPARAM bits) {
        if ((bits & (LPARAM{1} << 31)) == 0) {
            s_test->m_hooked.push_back("inner " + std::to_string(key));
        }
        return 0;
    }

    HWND m_window = nullptr;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_hooked;
    HHOOK m_outer = nullptr;  // installed last: called first
    HHOOK m_inner = nullptr;
    // The key code whose press Hook stops; 0 matches none of the keys pressed here.
    WPARAM m_swallow = 0;
    static inline KeyPressTest* s_test = nullptr;
};

// The message waits in the queue until pump runs, so m_keys is still empty right after the press.
// Then 786 is WM_HOTKEY and 45060 is the id 0xB004 in decimal. The press needs no repeat flag to
// match the registration.
TEST_F(KeyPressTest, ARegisteredHotKeyIsPostedToItsWindowWhoeverHasTheFocus) {
    RegisterHotKey(m_window, 0xB004, MOD_CONTROL | MOD_SHIFT | MOD_NOREPEAT, 'E');
    const auto press = win32::sim::pressKey(MOD_CONTROL | MOD_SHIFT, 'E');
    EXPECT_EQ(press.taker, Taker::HotKey);
    EXPECT_EQ(press.hotKeyId, 0xB004);
    EXPECT_TRUE(m_keys.empty());  // posted, not sent
    // Leaves in the journal only what handling the message writes.
    win32::sim::clearJournal();
    win32::sim::pump();
    EXPECT_EQ(m_keys, (std::vector<std::string>{"786:45060"}));
    EXPECT_EQ(win32::sim::journalTexts(),
              (std::vector<std::string>{"DefWindowProcW(" + Handle(m_window) + ", WM_HOTKEY, 45060)"}));
}

// Ctrl+E is not Ctrl+Shift+E, so the hot key stays out of it. 256 is WM_KEYDOWN with 69 for 'E';
// 260 is WM_SYSKEYDOWN with 83 for 'S'. Both arrive without a pump.
TEST_F(KeyPressTest, OtherModifiersAreAnotherCombinationAndReachTheFocusedWindow) {
    RegisterHotKey(m_window, 1, MOD_CONTROL | MOD_SHIFT, 'E');
    const auto press = win32::sim::pressKey(MOD_CONTROL, 'E');
    EXPECT_EQ(press.taker, Taker::Window);
    EXPECT_EQ(press.window, m_window);
    EXPECT_EQ(m_keys, (std::vector<std::string>{"256:69"}));
    EXPECT_EQ(win32::sim::pressKey(MOD_ALT, 'S').taker, Taker::Window);
    EXPECT_EQ(m_keys.back(), "260:83");  // with Alt: a system key
}

TEST_F(KeyPressTest, TheNewestHookSeesTheKeyFirstAndMaySwallowIt) {
    // The order of installation is the point: Inner goes in first, so Hook, the newer one, is
    // called before it and decides whether it sees the key.
    m_inner = SetWindowsHookExW(WH_KEYBOARD, &Inner, nullptr, 0);
    m_outer = SetWindowsHookExW(WH_KEYBOARD, &Hook, nullptr, GetCurrentThreadId());
    EXPECT_EQ(win32::sim::keyboardHookCount(), 2u);
    EXPECT_EQ(win32::sim::pressKey(MOD_CONTROL, 'T').taker, Taker::Window);
    // 84 is 'T'. Inner's entry follows Hook's because Hook writes its own before it calls the next
    // hook. Ctrl counts as held for the press and for the release.
    EXPECT_EQ(m_hooked, (std::vector<std::string>{"84 down ctrl", "inner 84", "84 up ctrl"}));
    m_swallow = 'F';
    m_hooked.clear();
    EXPECT_EQ(win32::sim::pressKey(0, 'F').taker, Taker::Hook);
    EXPECT_EQ(m_hooked, (std::vector<std::string>{"70 down", "70 up"}));  // the press went no further
    EXPECT_EQ(m_keys.size(), 1u);           // only the first press reached the window
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);  // released afterwards
}

TEST_F(KeyPressTest, WithoutAFocusOrAnActiveWindowNobodyTakesTheKey) {
    // The fixture's visible window would otherwise take the key, as in the tests above.
    win32::sim::activateByUser(nullptr);
    EXPECT_EQ(win32::sim::pressKey(0, VK_F10).taker, Taker::Nobody);
}

// A missing procedure and another hook type both give a null handle. A hook is removed once; the
// second attempt returns FALSE.
TEST_F(KeyPressTest, OnlyKeyboardHooksWithAProcedureAreInstalled) {
    EXPECT_EQ(SetWindowsHookExW(WH_KEYBOARD, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookExW(13, &Inner, nullptr, 0), nullptr);
    const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD, &Inner, nullptr, 0);
    EXPECT_EQ(UnhookWindowsHookEx(hook), TRUE);
    EXPECT_EQ(UnhookWindowsHookEx(hook), FALSE);
}

class SyntheticInputTest : public SimDesktopTest {
protected:
    // A press and a release of the same key with the same scan code. The second record differs by
    // its release flag alone.
    static std::vector<INPUT> DownArrow() {
        std::vector<INPUT> inputs(2);
        for (INPUT& input : inputs) {
            input.ki.wVk = static_cast<WORD>(VK_DOWN);
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_DOWN, MAPVK_VK_TO_VSC));
        }
        inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
        return inputs;
    }
};

TEST_F(SyntheticInputTest, InputIsRecordedWithItsScanCodes) {
    const auto inputs = DownArrow();
    EXPECT_EQ(SendInput(2, inputs.data(), static_cast<int>(sizeof(INPUT))), 2u);
    const auto sent = win32::sim::sentInputs();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].scanCode, 0x50);
    EXPECT_EQ(sent[1].flags, KEYEVENTF_KEYUP);
    EXPECT_EQ(win32::sim::journalTexts().back(),
              "SendInput(2, [VK_DOWN down scan 0x50, VK_DOWN up scan 0x50]) -> 2");
}

TEST_F(SyntheticInputTest, ARefusedInputTakesNothingAndLeavesAccessDenied) {
    win32::sim::setSyntheticInputRefused(true);
    const auto inputs = DownArrow();
    // Clears the error first, so that the code read below must come from the refused call.
    SetLastError(0);
    EXPECT_EQ(SendInput(2, inputs.data(), static_cast<int>(sizeof(INPUT))), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(win32::sim::sentInputs().empty());
    // The refusal is lifted so that the record size alone makes the last call fail.
    win32::sim::setSyntheticInputRefused(false);
    EXPECT_EQ(SendInput(2, inputs.data(), 28), 0u);  // another record size
}

struct ScanCase {
    UINT key;
    UINT scanCode;
};

// Translation needs no desktop, so this fixture does without the simulated one.
class ScanCodeTest : public ::testing::TestWithParam<ScanCase> {};

// Each pair is checked in both directions: 'A' gives 0x1E, and 0x1E gives 'A' again.
TEST_P(ScanCodeTest, KeysAndScanCodesTranslateBothWays) {
    EXPECT_EQ(MapVirtualKeyW(GetParam().key, MAPVK_VK_TO_VSC), GetParam().scanCode);
    EXPECT_EQ(MapVirtualKeyW(GetParam().scanCode, MAPVK_VSC_TO_VK), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Keys, ScanCodeTest,
                         ::testing::Values(ScanCase{VK_DOWN, 0x50}, ScanCase{'A', 0x1E}, ScanCase{'M', 0x32},
                                           ScanCase{'0', 0x0B}, ScanCase{VK_F10, 0x44},
                                           ScanCase{VK_OEM_2, 0x35}));

// The first call asks for a key without a scan code, the second for a kind of translation other
// than the two above. Zero means that there is no answer; it is not a code.
TEST(ScanCodeUnknownTest, AnUnknownKeyOrTranslationIsZero) {
    EXPECT_EQ(MapVirtualKeyW(0xE9, MAPVK_VK_TO_VSC), 0u);
    EXPECT_EQ(MapVirtualKeyW(VK_DOWN, 2), 0u);
}

// The user's mouse: moves and presses go to the window under the cursor, or to the one
// that captured the mouse wherever the cursor is; the window that loses the capture is
// told.
class MouseTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The windows overlap: (150, 120) lies in both, (50, 50) in the lower one alone. The upper
        // one's origin is (100, 100), which the expected positions are counted from.
        m_lower = Create(WS_POPUP | WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0, "lower");
        m_upper = Create(WS_POPUP | WS_VISIBLE, {100, 100, 300, 200}, nullptr, 0, "upper");
        m_observe = [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            const char* name = window == m_upper ? "upper" : "lower";
            if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
                // The position is packed into two 16-bit halves that carry a sign. Without the
                // cast to SHORT, -50 would read as 65486.
                m_seen.push_back(std::string(name) + " " + std::to_string(message) + " " +
                                 std::to_string(wParam) + " " +
                                 std::to_string(static_cast<SHORT>(LOWORD(lParam))) + "," +
                                 std::to_string(static_cast<SHORT>(HIWORD(lParam))));
            } else if (message == WM_CAPTURECHANGED) {
                m_seen.push_back(std::string(name) + " lost the capture");
            }
        };
    }

    HWND m_lower = nullptr;
    HWND m_upper = nullptr;
    std::vector<std::string> m_seen;
};

TEST_F(MouseTest, TheWindowUnderTheCursorTakesTheMouseUntilAnotherCapturesIt) {
    EXPECT_EQ(win32::sim::moveMouse({150, 120}), m_upper);  // the one made last lies on top
    EXPECT_EQ(win32::sim::moveMouse({50, 50}), m_lower);
    // No window takes this move, so it leaves no entry, but the cursor does move, as the next
    // check shows.
    EXPECT_EQ(win32::sim::moveMouse({900, 900}), nullptr);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 900);

    EXPECT_EQ(SetCapture(m_upper), nullptr);
    EXPECT_EQ(GetCapture(), m_upper);
    win32::sim::moveMouse({50, 50});
    win32::sim::mouseButton(WM_LBUTTONDOWN);
    win32::sim::moveMouse({-20, 10});
    win32::sim::mouseButton(WM_LBUTTONUP);
    // SetCapture returns the previous holder. Here the upper window loses the capture to the lower
    // one, and ReleaseCapture then takes it from the lower, which gives the last two entries.
    EXPECT_EQ(SetCapture(m_lower), m_upper);
    EXPECT_EQ(ReleaseCapture(), TRUE);
    EXPECT_EQ(GetCapture(), nullptr);

    // 512 is a move, 513 the button going down, 514 going up. The next number is 1 while the left
    // button is held. Positions count from the receiving window: under the capture (-20, 10)
    // becomes (-20 - 100, 10 - 100) = (-120, -90).
    EXPECT_EQ(m_seen, (std::vector<std::string>{
                          "upper 512 0 50,20", "lower 512 0 50,50",  // before the capture
                          "upper 512 0 -50,-50", "upper 513 1 -50,-50", "upper 512 1 -120,-90",
                          "upper 514 0 -120,-90", "upper lost the capture", "lower lost the capture"}));
}

// With the upper window gone, the same point that it used to cover belongs to the lower one.
// Capturing for a null window returns null and leaves nobody holding the mouse.
TEST_F(MouseTest, ADestroyedWindowHoldsNoCaptureAndNoWindowCannotTakeIt) {
    SetCapture(m_upper);
    DestroyWindow(m_upper);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(win32::sim::moveMouse({150, 120}), m_lower);
    EXPECT_EQ(SetCapture(nullptr), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
