#pragma once
// The foreground window, the active window and the keyboard focus. The z-order is not
// simulated beyond these: BringWindowToTop activates a top-level window and nothing else.
//
// The foreground window is the desktop's: a window of this process or of another
// application (a simulation control puts one there). The active window is the top-level
// window of this process that the user works in. When the activation moves, the window
// losing it gets WM_ACTIVATE with WA_INACTIVE and the one gaining it WM_ACTIVATE with
// WA_ACTIVE (WA_CLICKACTIVE when the user clicked it), each with the minimised flag in
// the high word of wParam and the other window in lParam (null when it belongs to another
// thread). The focus then moves to the activated window (unless it is minimised or the
// focus is already inside it): the window losing the focus gets WM_KILLFOCUS, the one
// gaining it WM_SETFOCUS, each with the other in wParam. There is no foreground lock:
// SetForegroundWindow always succeeds. Every call that changes something is recorded.

#include "win32/types.h"

extern "C" {

HWND GetForegroundWindow();
// Makes the window's top-level window the foreground window and, when it belongs to this
// process, the active one. FALSE for a window that does not exist.
BOOL SetForegroundWindow(HWND window);
HWND GetActiveWindow();
// Activates a top-level window of this process and returns the window that was active.
// It becomes the foreground window too unless another application's window is there.
// Null, changing nothing, for any other window.
HWND SetActiveWindow(HWND window);
// Activates a top-level window of this process as SetActiveWindow does; TRUE for any
// window that exists.
BOOL BringWindowToTop(HWND window);
HWND GetFocus();
// Gives a window of this process the keyboard focus, activating its top-level window
// when it is not active; null takes the focus away. Returns the window that had it, or
// null, changing nothing, for a window that is not this process's.
HWND SetFocus(HWND window);
// Recorded, with the attached pairs kept for the simulation controls to read. FALSE for
// a thread attached to itself or to thread 0, and for detaching a pair not attached.
BOOL AttachThreadInput(DWORD thread, DWORD toThread, BOOL attach);
}
