/*
 * Hands out system cursors by numeric id and records each cursor change in the journal along with
 * the cursor it replaced.
 */
#include "win32/cursor.h"

#include <cstdint>

#include "cursorstate.h"
#include "format.h"
#include "journal.h"
#include "journalnames.h"

using win32::CursorState;

namespace {

std::string CursorText(HCURSOR cursor) {
    const WORD id = CursorState::systemCursorId(cursor);
    return id != 0 ? win32::NameText(id, win32::CursorNames()) : win32::HandleText(cursor);
}

}  // namespace

extern "C" {

HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name) {
    // A module or a cursor named by a string gives null, since only ids packed into the name
    // pointer are served.
    if (module != nullptr || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    return CursorState::systemCursor(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = CursorState::instance().set(cursor);
    win32::Journal::instance().record("SetCursor", CursorText(cursor), CursorText(previous));
    return previous;
}

}  // extern "C"
