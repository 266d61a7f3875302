/*
 * Brings a window forward through one shared wrapper that attaches thread input, runs the
 * activation calls and detaches again.
 */
#include "hubwindow/tray/foregroundwindow.h"

#include "win32/activation.h"
#include "win32/process.h"
#include "win32/window.h"

namespace {

// Runs `calls` with the calling thread's input attached to the foreground window's
// thread when that is another thread; `calls` gets whether it is.
template <class Calls>
auto WithForegroundInput(Calls calls) {
    const DWORD foregroundThread = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    const DWORD currentThread = GetCurrentThreadId();
    const bool attach = foregroundThread != currentThread;
    if (attach) {
        AttachThreadInput(currentThread, foregroundThread, TRUE);
    }
    // The result is held so that the detach runs before returning; calls that threw would skip it.
    const auto result = calls(attach);
    if (attach) {
        AttachThreadInput(currentThread, foregroundThread, FALSE);
    }
    return result;
}

}  // namespace

void BringWindowForward(HWND window, SameThreadForeground sameThread) {
    WithForegroundInput([&](bool attached) {
        SetForegroundWindow(window);
        if (attached || sameThread == SameThreadForeground::AllCalls) {
            SetActiveWindow(window);
            BringWindowToTop(window);
        }
        // The wrapper stores what the calls return, so this lambda must return a value even though
        // nobody reads it.
        return true;
    });
}

bool BringWindowToFront(HWND window) {
    return WithForegroundInput([window](bool) {
        // The && chain stops at the first failure, so a refused SetForegroundWindow leaves the
        // other two calls undone.
        return SetForegroundWindow(window) != FALSE && BringWindowToTop(window) != FALSE &&
               SetActiveWindow(window) != nullptr;
    });
}
