#pragma once
// Bringing a window to the front when another process may own the foreground: the
// calling thread's input is attached to the foreground window's thread for the duration
// of the calls, so that the desktop lets the window come forward.

#include "win32/types.h"

enum class SameThreadForeground {
    AllCalls,        // SetForegroundWindow, SetActiveWindow, BringWindowToTop also then
    ForegroundOnly,  // only SetForegroundWindow when the foreground is this thread's
};

// SetForegroundWindow, SetActiveWindow and BringWindowToTop on the window, between
// attaching and detaching the input when the foreground window belongs to another
// thread. When it belongs to the calling thread, `sameThread` says which calls run.
void BringWindowForward(HWND window, SameThreadForeground sameThread);

// SetForegroundWindow, BringWindowToTop and SetActiveWindow on the window, each only when
// the one before succeeded, with the input attached as above when the foreground window
// belongs to another thread. Whether all three succeeded.
bool BringWindowToFront(HWND window);
