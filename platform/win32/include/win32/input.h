#pragma once
// Keyboard and mouse input: virtual keys and their scan codes, the keys held down, the
// cursor's position, synthetic input and the keyboard hooks of a thread.
//
// Real input does not exist here: the simulated user presses keys with a simulation
// control (win32/inputsim.h). A key press goes, as on the original platform, first to
// the hot key registered for it (the window gets WM_HOTKEY posted), else through the
// UI thread's keyboard hooks (WH_KEYBOARD), which may swallow it, else to the window
// with the keyboard focus (or the active window) as WM_KEYDOWN and WM_KEYUP
// (WM_SYSKEYDOWN and WM_SYSKEYUP with Alt or for F10). While the key is down,
// GetKeyState reports it and its modifiers down.

#include "win32/types.h"

// Virtual keys (the letters and digits are their upper-case ASCII codes).
inline constexpr UINT VK_LBUTTON = 0x01;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;  // Alt
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_LWIN = 0x5B;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F10 = 0x79;
inline constexpr UINT VK_F12 = 0x7B;
inline constexpr UINT VK_OEM_2 = 0xBF;  // "/" on a US keyboard

// MapVirtualKeyW's translations.
inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;

// SendInput.
inline constexpr DWORD INPUT_MOUSE = 0;
inline constexpr DWORD INPUT_KEYBOARD = 1;
inline constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x0001;
inline constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
inline constexpr DWORD KEYEVENTF_UNICODE = 0x0004;
inline constexpr DWORD KEYEVENTF_SCANCODE = 0x0008;

struct KEYBDINPUT {
    WORD wVk = 0;
    WORD wScan = 0;
    DWORD dwFlags = 0;
    DWORD time = 0;
    ULONG_PTR dwExtraInfo = 0;
};

struct MOUSEINPUT {
    LONG dx = 0;
    LONG dy = 0;
    DWORD mouseData = 0;
    DWORD dwFlags = 0;
    DWORD time = 0;
    ULONG_PTR dwExtraInfo = 0;
};

struct INPUT {
    DWORD type = INPUT_KEYBOARD;
    union {
        MOUSEINPUT mi;
        KEYBDINPUT ki;
    };
    INPUT() : mi() {}
};

// Keyboard hooks. A hook procedure gets HC_ACTION, the virtual key in wParam and the
// keystroke's bits in lParam (repeat count 1 in bits 0-15, the scan code in bits 16-23,
// bit 29 while Alt is down, bits 30 and 31 set for the release); a result other than 0
// swallows the keystroke. Only the most recently installed hook is called; it passes
// the keystroke on with CallNextHookEx.
struct HHOOK__;
using HHOOK = HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);
inline constexpr int WH_KEYBOARD = 2;
inline constexpr int HC_ACTION = 0;

extern "C" {
// The scan code of a virtual key (MAPVK_VK_TO_VSC) or the virtual key of a scan code
// (MAPVK_VSC_TO_VK), for the keys named above, the letters and the digits; 0 for any
// other key or translation.
UINT MapVirtualKeyW(UINT code, UINT mapType);
// The key's state: the high bit set (a negative value) while it is down.
SHORT GetKeyState(int key);
SHORT GetAsyncKeyState(int key);

// Synthetic input. Recorded; a keystroke given while a pop-up menu is open moves its
// selection (VK_DOWN and VK_UP), others change nothing here. Returns the number of
// inputs taken: 0, with the last error ERROR_ACCESS_DENIED, while the desktop refuses
// synthetic input (a simulation control), or for a `size` that is not sizeof(INPUT).
UINT SendInput(UINT count, const INPUT* inputs, int size);

// The cursor's position in screen coordinates ((0, 0) at the start). Setting it is
// recorded.
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

// The mouse capture: while a window of this process holds it, the mouse messages of the
// simulated user (win32/inputsim.h) go to that window wherever the cursor is. Setting it
// answers the window that held it before; the window that loses it gets
// WM_CAPTURECHANGED with the new holder (null when released) in lParam. A destroyed
// window holds no capture. Both calls are recorded. SetCapture of a window that does not
// exist changes nothing and answers null; ReleaseCapture answers TRUE.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// WH_KEYBOARD for a thread of this process (0: the calling thread); null for any other
// kind of hook, a procedure that is null or a thread that is another process's.
HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Calls the hook installed before `hook` on the same thread, or answers 0 at the end of
// the chain.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
}
