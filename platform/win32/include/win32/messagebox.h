#pragma once
// Message boxes. Each box is recorded (owner, text, caption, type) and answered at once
// with the answer that a simulation control queued for it, or else with its default
// button (the first one unless MB_DEFBUTTON2 or MB_DEFBUTTON3 names another). No modal
// loop runs while it is open. The command ids of the answers are in win32/messages.h.

#include "win32/messages.h"
#include "win32/types.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_CANCELTRYCONTINUE = 0x6;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_DEFBUTTON1 = 0x000;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_APPLMODAL = 0x0000;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_SETFOREGROUND = 0x10000;
inline constexpr UINT MB_TOPMOST = 0x40000;

extern "C" {
// The answer (IDOK, IDCANCEL, ...); 0 for a type whose buttons are unknown. A null
// caption is "Error", as on the original platform.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
}
