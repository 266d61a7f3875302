/*
 * Brings a window to the front, sharing input state with the foreground window's thread during the
 * calls, because Windows restricts which threads may take the foreground.
 */
#include "hubwindow/foregroundwindow.h"

#include "win32/activation.h"
#include "win32/process.h"
#include "win32/window.h"

void BringWindowForward(HWND window, SameThreadForeground sameThread) {
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD currentThread = GetCurrentThreadId();
    const bool attach = foregroundThread != currentThread;
    if (attach) {
        AttachThreadInput(currentThread, foregroundThread, TRUE);
    }
    SetForegroundWindow(window);
    if (attach || sameThread == SameThreadForeground::AllCalls) {
        SetActiveWindow(window);
        BringWindowToTop(window);
    }
    // Undoes the attachment made above, so the two threads do not go on sharing input state.
    if (attach) {
        AttachThreadInput(currentThread, foregroundThread, FALSE);
    }
}
