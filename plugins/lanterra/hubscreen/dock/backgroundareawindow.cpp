/*
 * Passes a left press to the owner as the start of a drag and still reports the message as
 * unhandled, so that the library's processing follows.
 */
#include "hubscreen/dock/backgroundareawindow.h"

#include "hubscreen/dock/dockwindow.h"
#include "win32/messages.h"

BOOL BackgroundAreaWindow::ProcessWindowMessage(HWND, UINT message, WPARAM, LPARAM lParam, LRESULT& result,
                                                DWORD msgMapId) {
    if (msgMapId == 0 && message == WM_LBUTTONDOWN) {
        m_owner.BeginDrag(LOWORD(static_cast<WPARAM>(lParam)), HIWORD(static_cast<WPARAM>(lParam)));
        result = 0;
    }
    return FALSE;
}
