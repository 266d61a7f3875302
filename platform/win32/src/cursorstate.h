#pragma once

#include <atomic>

#include "win32/types.h"

namespace win32 {

// The system cursors' handles and the cursor set last.
class CursorState {
public:
    static CursorState& instance();

    // The handle of a system cursor id; null for an unknown id.
    static HCURSOR systemCursor(WORD id);
    // The system cursor id of a handle; 0 for any other handle.
    static WORD systemCursorId(HCURSOR cursor);

    HCURSOR set(HCURSOR cursor) { return m_current.exchange(cursor); }
    HCURSOR current() const { return m_current.load(); }

private:
    CursorState() = default;

    std::atomic<HCURSOR> m_current{nullptr};
};

}  // namespace win32
