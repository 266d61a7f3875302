/*
 * Turns a press or a double click on the strip into a system command for the window that came with
 * the message, so that the system's own move, maximise and restore run.
 */
#include "hubscreen/captionwindow.h"

#include "win32/messages.h"
#include "win32/window.h"

namespace {

// SC_MOVE with the caption's hit code: the window moves with the mouse.
constexpr WPARAM kMoveByCaption = 0xF012;

}  // namespace

BOOL CCaptionWindow::ProcessWindowMessage(HWND window, UINT message, WPARAM, LPARAM, LRESULT& result,
                                          DWORD msgMapId) {
    if (msgMapId != 0) {
        return FALSE;
    }
    switch (message) {
        case WM_LBUTTONDOWN:
            SendMessageW(window, WM_SYSCOMMAND, kMoveByCaption, 0);
            break;
        case WM_LBUTTONDBLCLK:
            SendMessageW(window, WM_SYSCOMMAND, IsZoomed(window) != FALSE ? SC_RESTORE : SC_MAXIMIZE, 0);
            break;
        default:
            // Every other message stays unhandled, so the default processing still sees it.
            return FALSE;
    }
    result = 0;
    return TRUE;
}
