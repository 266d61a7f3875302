/*
 * Sends an element's notices to the window that should act on them. Commands go to the target that
 * WindowTable names or else to the dialog's native window, while mouse notices go straight to the
 * native window and bring an answer back. An element that is no longer in the table sends nothing.
 */
#include "notices.h"

#include "oq/vexamessages.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

void SendNotice(HVEXAWND element, WORD code) {
    const auto found = WindowTable::instance().find(element);
    if (!found) {
        return;
    }
    const UINT id = found->id != 0 ? found->id : found->number;
    // The cast keeps the low 16 bits, as WM_COMMAND has no room for more: 70000 arrives as 4464.
    SendCommandFor(element, MAKELONG(static_cast<WORD>(id), code), reinterpret_cast<LPARAM>(element));
}

void SendCommandFor(HVEXAWND element, WPARAM wParam, LPARAM lParam) {
    const auto found = WindowTable::instance().find(element);
    if (!found) {
        return;
    }
    const HVEXAWND target = WindowTable::instance().noticeTarget(element);
    if (target != nullptr) {
        vexaSendMessage(target, WM_COMMAND, wParam, lParam);
        return;
    }
    if (found->native != nullptr) {
        SendMessageW(found->native, WM_COMMAND, wParam, lParam);
    }
}

bool NotifyControlMessage(HVEXAWND element, UINT message, UINT keys, DWORD point) {
    const auto found = WindowTable::instance().find(element);
    if (!found || found->native == nullptr) {
        return true;
    }
    VEXAMOUSENOTIFY notice;
    notice.message = message;
    notice.keys = keys;
    notice.point = point;
    // Here the id counts only when idGiven is set, unlike in SendNotice: an element with number
    // 22322 and id 22331 but no such flag is named 22322 here and 22331 there.
    notice.objectId = found->idGiven ? found->id : found->number;
    BOOL handled = FALSE;
    // SendMessageW returns only after the receiver is done, so it can be given pointers to these
    // locals; the receiver sets handled through wParam.
    SendMessageW(found->native, WM_CONTROL_MOUSE_NOTIFY, reinterpret_cast<WPARAM>(&handled),
                 reinterpret_cast<LPARAM>(&notice));
    return handled == FALSE;
}

}  // namespace OQ
