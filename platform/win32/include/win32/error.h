#pragma once
// The calling thread's last error: the code that a failing call of the API leaves for
// GetLastError. Only the calls whose comments say so set it; a call that succeeds with
// a notice (CreateEventW of an existing event) sets it too.
//
// The registry's result codes (ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED
// ...) are in win32/registry.h, typed as the registry's LSTATUS; the codes below are
// the ones that only GetLastError gives.

#include "win32/types.h"

inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_INVALID_MENU_HANDLE = 1401;
inline constexpr DWORD ERROR_INVALID_CURSOR_HANDLE = 1402;
inline constexpr DWORD ERROR_INVALID_ICON_HANDLE = 1404;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

extern "C" {
DWORD GetLastError();
void SetLastError(DWORD code);
}
