#pragma once
// Events, named or not: kernel objects that processes share by name. A handle keeps
// its event alive; an event lives while any process holds a handle to it (a simulation
// control plays the other processes, win32/kernelsim.h). Names compare exactly, with
// case, as on the original platform. Every call is recorded.

#include "win32/types.h"

struct SECURITY_ATTRIBUTES {
    DWORD nLength = 12;
    LPVOID lpSecurityDescriptor = nullptr;
    BOOL bInheritHandle = FALSE;
};

// Access rights of OpenEventW; a handle of CreateEventW has them all.
inline constexpr DWORD EVENT_MODIFY_STATE = 0x0002;
inline constexpr DWORD SYNCHRONIZE = 0x00100000;
inline constexpr DWORD EVENT_ALL_ACCESS = 0x001F0003;

extern "C" {
// A new event, or, when an event of that name exists, a new handle to it: the last error
// is then ERROR_ALREADY_EXISTS (and the flags are not used), else 0.
HANDLE CreateEventW(SECURITY_ATTRIBUTES* attributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
// A handle to the existing event of that name with the access asked for; null, with the
// last error ERROR_FILE_NOT_FOUND, when there is none.
HANDLE OpenEventW(DWORD access, BOOL inheritHandle, LPCWSTR name);
// Signal the event or take the signal back; FALSE, with the last error
// ERROR_ACCESS_DENIED, for a handle without EVENT_MODIFY_STATE, or ERROR_INVALID_HANDLE
// for one that is no event handle.
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// Closes a handle (of an event: the only kernel objects here); FALSE, with
// ERROR_INVALID_HANDLE, for one that is not open.
BOOL CloseHandle(HANDLE object);
}
