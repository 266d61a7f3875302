#pragma once
// What the library calls on an object that handles a window's messages: its message
// map first, and the attachment of the window's handles. These are the object's first
// two virtual operations.

#include "oq/vexaapi.h"

namespace OQ {

class CWndMsgMap {
public:
    // Handles one message of the window. TRUE: handled, `result` is the answer; FALSE:
    // the library's default processing runs. `msgMapId` is 0 for the window's own map.
    virtual BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result, DWORD msgMapId) = 0;

    // Keeps the library window's handle and the native window that hosts it; a null
    // handle clears both. The library attaches a dialog before its first message and
    // detaches it after its last.
    virtual void Attach(HVEXAWND window) = 0;

protected:
    CWndMsgMap() = default;
    ~CWndMsgMap() = default;
};

}  // namespace OQ
