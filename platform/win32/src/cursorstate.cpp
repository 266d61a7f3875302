/*
 * Turns system cursor ids into handles and back by adding a fixed base, so no table of handles is
 * kept.
 */
#include "cursorstate.h"

#include <cstdint>

#include "journalnames.h"

namespace win32 {
namespace {

constexpr std::uintptr_t kSystemCursorBase = 0x00C00000;

bool IsSystemCursorId(WORD id) {
    for (const FlagName& name : CursorNames()) {
        if (name.flag == id) {
            return true;
        }
    }
    return false;
}

}  // namespace

CursorState& CursorState::instance() {
    static CursorState state;
    return state;
}

HCURSOR CursorState::systemCursor(WORD id) {
    return IsSystemCursorId(id) ? reinterpret_cast<HCURSOR>(kSystemCursorBase + id) : nullptr;
}

WORD CursorState::systemCursorId(HCURSOR cursor) {
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    const auto id = static_cast<WORD>(value - kSystemCursorBase);
    // The cast to WORD drops the high bits, so the range has to be tested too: the base plus
    // 0x17F00 would otherwise be read as id 0x7F00.
    return value > kSystemCursorBase && value - kSystemCursorBase <= 0xFFFF && IsSystemCursorId(id) ? id : 0;
}

}  // namespace win32
