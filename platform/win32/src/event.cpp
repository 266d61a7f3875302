/*
 * Puts the Win32 event and handle calls in front of EventTable. A call passes its arguments to the
 * table, writes the outcome to the journal and then sets the thread's last error where it has
 * something to report. The table owns the events and their state; nothing is kept here.
 */
#include "win32/event.h"

#include "eventtable.h"
#include "format.h"
#include "journal.h"
#include "win32/error.h"
#include "win32/registry.h"

using win32::EventTable;

namespace {

// A null name becomes the empty one, which create() takes as unnamed and open() never finds.
std::wstring NameOf(LPCWSTR name) { return name == nullptr ? std::wstring() : std::wstring(name); }

BOOL Failed(DWORD code) {
    SetLastError(code);
    return FALSE;
}

// Shared by SetEvent and ResetEvent, which differ only in the flag and the journalled name. A
// success leaves the last error as it was.
BOOL SetState(const char* function, HANDLE event, bool signalled) {
    const EventTable::Result result = EventTable::instance().set(event, signalled);
    win32::Journal::instance().record(function, win32::HandleText(event),
                                      win32::BoolText(result == EventTable::Result::Done));
    switch (result) {
        case EventTable::Result::Done:
            return TRUE;
        case EventTable::Result::NoAccess:
            return Failed(static_cast<DWORD>(ERROR_ACCESS_DENIED));
        case EventTable::Result::NoHandle:
            break;
    }
    return Failed(static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // namespace

extern "C" {

HANDLE CreateEventW(SECURITY_ATTRIBUTES* /*attributes*/, BOOL manualReset, BOOL initialState, LPCWSTR name) {
    const EventTable::Opened opened =
        EventTable::instance().create(NameOf(name), manualReset != FALSE, initialState != FALSE);
    win32::Journal::instance().record(
        "CreateEventW",
        win32::Arguments(win32::BoolText(manualReset != FALSE), win32::BoolText(initialState != FALSE),
                         win32::QuotedText(name)),
        win32::HandleText(opened.handle) + (opened.existed ? " (ERROR_ALREADY_EXISTS)" : ""));
    // A handle comes back in both cases, so the last error is what tells the caller that the event
    // was there before; the 0 clears an older code that could be mistaken for it.
    SetLastError(opened.existed ? ERROR_ALREADY_EXISTS : 0);
    return opened.handle;
}

HANDLE OpenEventW(DWORD access, BOOL /*inheritHandle*/, LPCWSTR name) {
    const HANDLE handle = EventTable::instance().open(NameOf(name), access);
    win32::Journal::instance().record("OpenEventW",
                                      win32::Arguments(win32::HexText(access), win32::QuotedText(name)),
                                      win32::HandleText(handle));
    if (handle == nullptr) {
        SetLastError(static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    }
    return handle;
}

BOOL SetEvent(HANDLE event) { return SetState("SetEvent", event, true); }

BOOL ResetEvent(HANDLE event) { return SetState("ResetEvent", event, false); }

BOOL CloseHandle(HANDLE object) {
    const bool done = EventTable::instance().close(object);
    win32::Journal::instance().record("CloseHandle", win32::HandleText(object), win32::BoolText(done));
    return done ? TRUE : Failed(static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

}  // extern "C"
