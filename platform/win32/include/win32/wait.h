#pragma once
// Waiting for events (win32/event.h). A waiting thread blocks until one of the events is
// signalled, the time-out passes on the desktop's one clock (in tests: when the clock is
// advanced that far) or a simulation control makes the wait fail. A satisfied wait takes
// the signal of an auto-reset event back. Any thread may wait.

#include "win32/types.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

extern "C" {
// WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED (last error ERROR_INVALID_HANDLE) for a
// handle that is no event.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
// WAIT_OBJECT_0 plus the index of the first signalled event, WAIT_TIMEOUT, or
// WAIT_FAILED: for a handle that is no event (ERROR_INVALID_HANDLE), for no handles,
// more than MAXIMUM_WAIT_OBJECTS or `waitAll` (ERROR_INVALID_PARAMETER: only waits for
// any one are kept), and while a simulation control makes waits fail.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
}
