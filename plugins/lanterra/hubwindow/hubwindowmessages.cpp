/*
 * Sorts window messages by whether the hub window may act on them when another process sent them;
 * it only answers the question, and the caller must compare the processes.
 */
#include "hubwindow/hubwindowmessages.h"

#include "oq/vexamessages.h"
#include "win32/messages.h"

bool IsOwnProcessOnlyMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_GETMINMAXINFO:
        case WM_SIZING:
        case WM_WINDOWPOSCHANGED:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_CONTROL_MOUSE_NOTIFY:
        case WM_HUB_QUERY:
        case WM_HUB_SET_FOCUS_TARGET:
        case WM_HUB_GET_FOCUS_TARGET:
        case WM_HUB_REPORT_PROBLEM:
        case WM_HUB_CLEAR_FOCUS_TARGET:
        case WM_HUB_OPEN_OPTIONS:
        case WM_HUB_SIGN_OUT:
        case WM_HUB_NOOP:
            return true;
        // The command id is in the low word; other commands stay open to other processes.
        case WM_COMMAND:
            return LOWORD(wParam) == ID_AUTOMATION_COMMAND;
        default:
            return false;
    }
}
