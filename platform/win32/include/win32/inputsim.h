#pragma once
// Simulation controls of the keyboard and the mouse: the simulated user presses keys,
// and tests read the synthetic input that SendInput was given. Used by tests and the
// simulated client, never by the plug-in.

#include <cstddef>
#include <vector>

#include "win32/input.h"
#include "win32/types.h"

namespace win32::sim {

// Where a key press went.
struct KeyPress {
    enum class Taker {
        HotKey,  // a registered hot key: WM_HOTKEY was posted to `window` (pump to deliver it)
        Hook,    // a keyboard hook of the UI thread swallowed it
        Window,  // it reached `window`, the focus (or the active window), as key messages
        Nobody,  // no window of this process had the focus or the activation
    };
    Taker taker = Taker::Nobody;
    HWND window = nullptr;
    int hotKeyId = 0;
};
// The user presses and releases `key` with the modifiers (MOD_ALT, MOD_CONTROL,
// MOD_SHIFT, MOD_WIN) held down, on the calling thread (the UI thread).
KeyPress pressKey(UINT modifiers, UINT key);

// The user's mouse. A move puts the cursor on `point` (screen coordinates) and sends
// WM_MOUSEMOVE; a button message (WM_LBUTTONDOWN, WM_LBUTTONUP ...) is sent at the
// cursor. Either goes to the window that holds the capture, else to the visible
// top-level window of this process under the cursor (the one made last, as the z-order
// is not simulated), with the point in that window's client coordinates in lParam and
// the buttons held (MK_LBUTTON while the left button is down) in wParam. The window that
// got it; null when no window is under the cursor.
HWND moveMouse(POINT point);
HWND mouseButton(UINT message);

// One input that SendInput took, in order.
struct SentInput {
    DWORD type = INPUT_KEYBOARD;
    WORD key = 0;
    WORD scanCode = 0;
    DWORD flags = 0;
};
std::vector<SentInput> sentInputs();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedSentInputs();
// Whether the desktop refuses synthetic input (SendInput answers 0 with
// ERROR_ACCESS_DENIED), as it does when another process's window is protected from this
// process's input.
void setSyntheticInputRefused(bool refused);

// The keyboard hooks installed now.
std::size_t keyboardHookCount();

}  // namespace win32::sim
