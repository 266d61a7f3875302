#pragma once
// Module entry reasons and module file names. A module handle is the base address at
// which the module is loaded.

#include "win32/types.h"

inline constexpr DWORD DLL_PROCESS_DETACH = 0;
inline constexpr DWORD DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD DLL_THREAD_ATTACH = 2;
inline constexpr DWORD DLL_THREAD_DETACH = 3;

// Flags of GetModuleHandleExW. Only the look-up by address is supported; modules have
// no reference count here, so the handle is always given without changing one.
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
inline constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// An exported function, as GetProcAddress gives it; the caller casts it to its type.
using FARPROC = LONG_PTR (*)();

extern "C" {
// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, `moduleNameOrAddress` is an address
// inside a loaded module (the executable or a shared library) and `module` receives
// that module's handle. Returns FALSE, with a null handle, for an address in no module
// and for a look-up by name.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleNameOrAddress, HMODULE* module);

// The module's file path (the executable's for a null module or the program's own
// handle, its whole path whatever name it was started by), cut to the buffer; returns
// the number of characters written, 0 when the module is unknown.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD capacity);

// The loaded module of that file name (the ASCII letters compared without regard to
// case; ".dll" is added to a name without an extension) or, when the name holds a
// folder, of that path. Only the modules that a simulation control loaded are found
// by name (win32/kernelsim.h); null, with the last error ERROR_MOD_NOT_FOUND, for any
// other name. Recorded.
HMODULE GetModuleHandleW(LPCWSTR name);
// The module's export of that name; null, with the last error ERROR_PROC_NOT_FOUND, when
// it has none, or for a module that neither a simulation control nor LoadLibraryW
// loaded. Recorded.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// Loads the shared object at the path (the dynamic loader's dlopen, its search rules for
// a name without a folder) and answers its handle, the base address at which it lies;
// loading it again answers the same handle and counts one load more. Null, with the last
// error ERROR_MOD_NOT_FOUND, when it does not load. Recorded.
HMODULE LoadLibraryW(LPCWSTR path);
// Gives back one load of a module that LoadLibraryW loaded; the last one unloads it.
// FALSE, with the last error ERROR_INVALID_HANDLE, for any other handle. Recorded.
BOOL FreeLibrary(HMODULE module);
}
