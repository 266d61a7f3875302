#pragma once
// System-wide hot keys. A registration belongs to a window (or to the thread, for a null
// window) under an id of its choosing; the key, when pressed, comes as WM_HOTKEY with the
// id in wParam and MAKELPARAM(modifiers, key) in lParam. Every call is recorded; the
// simulation controls read the registrations.

#include "win32/types.h"

inline constexpr UINT MOD_ALT = 0x0001;
inline constexpr UINT MOD_CONTROL = 0x0002;
inline constexpr UINT MOD_SHIFT = 0x0004;
inline constexpr UINT MOD_WIN = 0x0008;
inline constexpr UINT MOD_NOREPEAT = 0x4000;

extern "C" {
// FALSE when the combination of modifiers (MOD_NOREPEAT aside) and key is registered
// already, by any window, or the window is not this process's. A second registration of
// the same window and id is kept beside the first.
BOOL RegisterHotKey(HWND window, int id, UINT modifiers, UINT key);
// Removes the window's registrations under that id; FALSE when there is none.
BOOL UnregisterHotKey(HWND window, int id);
}
