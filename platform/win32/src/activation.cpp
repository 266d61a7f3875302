/*
 * Passes the foreground, activation, focus and thread-input calls on to the shared WindowManager,
 * which holds the state. Calls that ask for a change are also recorded in the Journal, refused
 * ones included, once the manager has answered, because the entry carries the result. The plain
 * getters leave no entry.
 */
#include "win32/activation.h"

#include "format.h"
#include "journal.h"
#include "windowmanager.h"

using win32::Arguments;
using win32::BoolText;
using win32::HandleText;
using win32::Journal;
using win32::WindowManager;

extern "C" {

HWND GetForegroundWindow() { return WindowManager::instance().foreground(); }

BOOL SetForegroundWindow(HWND window) {
    const bool done = WindowManager::instance().setForeground(window);
    Journal::instance().record("SetForegroundWindow", HandleText(window), BoolText(done));
    return done ? TRUE : FALSE;
}

HWND GetActiveWindow() { return WindowManager::instance().active(); }

HWND SetActiveWindow(HWND window) {
    // An empty answer becomes null, so the caller cannot tell it from there having been no active
    // window before.
    const HWND previous = WindowManager::instance().setActive(window).value_or(nullptr);
    Journal::instance().record("SetActiveWindow", HandleText(window), HandleText(previous));
    return previous;
}

BOOL BringWindowToTop(HWND window) {
    const bool done = WindowManager::instance().bringToTop(window);
    Journal::instance().record("BringWindowToTop", HandleText(window), BoolText(done));
    return done ? TRUE : FALSE;
}

HWND GetFocus() { return WindowManager::instance().focus(); }

HWND SetFocus(HWND window) {
    const HWND previous = WindowManager::instance().setFocus(window).value_or(nullptr);
    Journal::instance().record("SetFocus", HandleText(window), HandleText(previous));
    return previous;
}

BOOL AttachThreadInput(DWORD thread, DWORD toThread, BOOL attach) {
    // Any nonzero `attach` counts as TRUE: 2 reaches the manager, and the journal, just as 1 does.
    const bool done = WindowManager::instance().attachThreadInput(thread, toThread, attach != FALSE);
    Journal::instance().record("AttachThreadInput", Arguments(thread, toThread, BoolText(attach != FALSE)),
                               BoolText(done));
    return done ? TRUE : FALSE;
}

}  // extern "C"
