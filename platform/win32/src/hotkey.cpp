/*
 * Registers and removes hot keys by passing the requests to HotKeyTable. Both calls write their
 * arguments and result to the journal, whether they succeed or fail. Ownership of the window is
 * checked on registering; removal relies on the window and id matching an entry.
 */
#include "win32/hotkey.h"

#include "desktop.h"
#include "format.h"
#include "hotkeytable.h"
#include "journal.h"
#include "journalnames.h"
#include "windowmanager.h"

using win32::Arguments;
using win32::BoolText;
using win32::HandleText;

namespace {

bool IsOwnWindowOrThread(HWND window) {
    // No window means the hot key is not tied to one, so there is no owner to check.
    if (window == nullptr) {
        return true;
    }
    const auto record = win32::Desktop::instance().record(window);
    return record && !record->foreign && record->processId == GetCurrentProcessId();
}

}  // namespace

extern "C" {

BOOL RegisterHotKey(HWND window, int id, UINT modifiers, UINT key) {
    // The ownership check comes first, so a refused window leaves the table untouched.
    const bool done =
        IsOwnWindowOrThread(window) && win32::HotKeyTable::instance().add({window, id, modifiers, key});
    win32::Journal::instance().record(
        "RegisterHotKey",
        Arguments(HandleText(window), id, win32::FlagsText(modifiers, win32::HotKeyModifierNames()),
                  win32::HexText(key)),
        BoolText(done));
    return done ? TRUE : FALSE;
}

BOOL UnregisterHotKey(HWND window, int id) {
    const bool done = win32::HotKeyTable::instance().remove(window, id);
    win32::Journal::instance().record("UnregisterHotKey", Arguments(HandleText(window), id), BoolText(done));
    return done ? TRUE : FALSE;
}

}  // extern "C"
