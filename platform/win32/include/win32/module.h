#pragma once
// Module entry reasons and module file names. A module handle is the base address at
// which the module is loaded.

#include "win32/types.h"

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

extern "C" {
// The module's file path (the executable's for a null module), cut to the buffer;
// returns the number of characters written, 0 when the module is unknown.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD capacity);
}
