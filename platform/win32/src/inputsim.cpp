/*
 * Plays the user: it presses keys and moves the mouse, and sends windows the messages that result.
 * A key press goes to a registered hot key first, then to the calling thread's hooks, then to the
 * focused or active window, and the returned KeyPress says which took it. Mouse messages go to the
 * capture window or else to a visible window under the cursor. Key and button states are set in
 * InputState before delivery, so handlers that query them see the keys held.
 */
#include "win32/inputsim.h"

#include <array>

#include "desktop.h"
#include "hotkeytable.h"
#include "inputstate.h"
#include "keytable.h"
#include "win32/hotkey.h"
#include "win32/process.h"
#include "win32/rect.h"
#include "windowmanager.h"

namespace win32::sim {
namespace {

constexpr LPARAM kAltBit = LPARAM{1} << 29;
// Added to the bits of a release: the key was down before, and it is now going up.
constexpr LPARAM kReleaseBits = (LPARAM{1} << 30) | (LPARAM{1} << 31);

struct Modifier {
    UINT flag;
    UINT key;
};
constexpr std::array kModifiers = {Modifier{MOD_CONTROL, VK_CONTROL}, Modifier{MOD_SHIFT, VK_SHIFT},
                                   Modifier{MOD_ALT, VK_MENU}, Modifier{MOD_WIN, VK_LWIN}};

// Marks the key behind each given flag as down or up; flags without an entry in kModifiers are
// passed over.
void HoldModifiers(UINT modifiers, bool down) {
    for (const Modifier& modifier : kModifiers) {
        if ((modifiers & modifier.flag) != 0) {
            InputState::instance().setDown(modifier.key, down);
        }
    }
}

std::optional<HotKey> RegisteredHotKey(UINT modifiers, UINT key) {
    for (const HotKey& hotKey : HotKeyTable::instance().live()) {
        // The no-repeat flag is masked on both sides, so it neither helps nor prevents a match.
        if ((hotKey.modifiers & ~MOD_NOREPEAT) == (modifiers & ~MOD_NOREPEAT) && hotKey.key == key) {
            return hotKey;
        }
    }
    return std::nullopt;
}

// The keystroke through the calling thread's hooks; true when one swallowed it.
bool Hooked(UINT key, LPARAM bits) {
    const auto first = InputState::instance().firstHook(GetCurrentThreadId());
    // Calls the first hook alone; it reaches later ones by calling CallNextHookEx. Without a hook
    // the keystroke is not swallowed.
    return first && first->procedure(HC_ACTION, key, bits) != 0;
}

HWND KeyTarget() {
    const HWND focus = WindowManager::instance().focus();
    return focus != nullptr ? focus : WindowManager::instance().active();
}

KeyPress Deliver(UINT modifiers, UINT key) {
    // Repeat count 1 in the low word and the scan code above it: scan code 0x1E gives 0x1E0001, or
    // 0x201E0001 with Alt. A key without a scan code counts as 0.
    const LPARAM bits = 1 | (static_cast<LPARAM>(ScanCodeOfKey(key).value_or(0)) << 16) |
                        ((modifiers & MOD_ALT) != 0 ? kAltBit : 0);
    const bool swallowedDown = Hooked(key, bits);
    // The release is shown to the hooks even if the press was swallowed, and swallowing either one
    // keeps both messages from the window.
    const bool swallowedUp = Hooked(key, bits | kReleaseBits);
    if (swallowedDown || swallowedUp) {
        return KeyPress{KeyPress::Taker::Hook, nullptr, 0};
    }
    const HWND target = KeyTarget();
    if (target == nullptr) {
        return KeyPress{};
    }
    // Alt combinations, and F10 even alone, arrive as system key messages.
    const bool system = (modifiers & MOD_ALT) != 0 || key == VK_F10;
    Desktop::instance().send(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, bits);
    Desktop::instance().send(target, system ? WM_SYSKEYUP : WM_KEYUP, key, bits | kReleaseBits);
    return KeyPress{KeyPress::Taker::Window, target, 0};
}

// The window that takes a mouse message at the cursor.
HWND MouseTarget(POINT cursor) {
    // Capture wins wherever the cursor is, even outside the capturing window.
    if (const HWND capture = LiveCapture(InputState::instance().capture())) {
        return capture;
    }
    const std::vector<HWND> topLevel = Desktop::instance().topLevelWindows();
    // Walks the list from its end, so where windows overlap the one listed last gets the message.
    for (auto window = topLevel.rbegin(); window != topLevel.rend(); ++window) {
        const auto record = Desktop::instance().record(*window);
        if (record && record->visible && PtInRect(&record->rect, cursor) != FALSE) {
            return *window;
        }
    }
    return nullptr;
}

HWND SendMouse(UINT message) {
    const POINT cursor = InputState::instance().cursor();
    const HWND target = MouseTarget(cursor);
    if (target == nullptr) {
        return nullptr;
    }
    POINT client = cursor;
    ScreenToClient(target, &client);
    // Read after mouseButton has updated the state, so a left press carries MK_LBUTTON and its
    // release carries 0.
    const WPARAM keys = InputState::instance().isDown(VK_LBUTTON) ? MK_LBUTTON : 0;
    Desktop::instance().send(target, message, keys,
                             MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
    return target;
}

}  // namespace

HWND moveMouse(POINT point) {
    InputState::instance().setCursor(point);
    return SendMouse(WM_MOUSEMOVE);
}

HWND mouseButton(UINT message) {
    // The left button alone has its state tracked; other button messages are sent without changing
    // any.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
        InputState::instance().setDown(VK_LBUTTON, message == WM_LBUTTONDOWN);
    }
    return SendMouse(message);
}

KeyPress pressKey(UINT modifiers, UINT key) {
    if (const auto hotKey = RegisteredHotKey(modifiers, key)) {
        // Posted, so the handler runs when the message is taken from the queue. No key is marked
        // as down and no hook is asked; the modifiers fill the low word and the key the high one.
        Desktop::instance().post(
            hotKey->window, WM_HOTKEY, static_cast<WPARAM>(hotKey->id),
            MAKELPARAM(static_cast<WORD>(modifiers & ~MOD_NOREPEAT), static_cast<WORD>(key)));
        return KeyPress{KeyPress::Taker::HotKey, hotKey->window, hotKey->id};
    }
    HoldModifiers(modifiers, true);
    InputState::instance().setDown(key, true);
    // Delivery has to sit between pressing and releasing, with modifiers down first and up last,
    // so that hooks and handlers can recognise the combination through GetKeyState.
    KeyPress press = Deliver(modifiers, key);
    InputState::instance().setDown(key, false);
    HoldModifiers(modifiers, false);
    return press;
}

std::vector<SentInput> sentInputs() { return InputState::instance().sent(); }

std::size_t droppedSentInputs() { return InputState::instance().droppedSent(); }

void setSyntheticInputRefused(bool refused) { InputState::instance().setRefusesSynthetic(refused); }

std::size_t keyboardHookCount() { return InputState::instance().hookCount(); }

}  // namespace win32::sim
