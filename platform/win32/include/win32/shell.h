#pragma once
// The shell's notification area. An icon is known by its window and id; the shell keeps
// what each call gives it (the callback message, the icon, the tool tip) and refuses
// what it cannot do: adding an icon twice or for a window that does not exist, changing
// or deleting one it does not hold, a record whose cbSize is not 956, and every call while the
// shell is not running (a simulation control stops and restarts it; a restart loses the
// icons and broadcasts the registered message "TaskbarCreated"). Every call is recorded.

#include "win32/types.h"

inline constexpr DWORD NIM_ADD = 0x0;
inline constexpr DWORD NIM_MODIFY = 0x1;
inline constexpr DWORD NIM_DELETE = 0x2;

inline constexpr UINT NIF_MESSAGE = 0x01;
inline constexpr UINT NIF_ICON = 0x02;
inline constexpr UINT NIF_TIP = 0x04;

// The full record (with the balloon icon), whose documented size is 956 bytes. The
// item's GUID is kept as its 16 bytes: icons are known by window and id only here.
struct NOTIFYICONDATAW {
    DWORD cbSize = 956;
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr;
    WCHAR szTip[128] = {};
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    WCHAR szInfo[256] = {};
    union {
        UINT uTimeout = 0;
        UINT uVersion;
    };
    WCHAR szInfoTitle[64] = {};
    DWORD dwInfoFlags = 0;
    BYTE guidItem[16] = {};
    HICON hBalloonIcon = nullptr;
};

extern "C" {
// NIM_ADD adds the icon with the fields its flags name (NIF_MESSAGE, NIF_ICON, NIF_TIP:
// szTip up to its terminator, at most 127 characters); NIM_MODIFY changes those fields of
// an icon held; NIM_DELETE removes it. Other flags are ignored, other messages refused.
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);
}
