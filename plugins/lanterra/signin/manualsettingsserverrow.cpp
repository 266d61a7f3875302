/*
 * Forwards WM_COMMAND unchanged to the server screen and returns that screen's answer as the row's
 * own; other messages stay unhandled.
 */
#include "signin/manualsettingsserverrow.h"

#include "win32/messages.h"

BOOL ManualSettingsServerRow::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                                   LRESULT& result, DWORD) {
    if (message != WM_COMMAND) {
        return FALSE;
    }
    result = vexaSendMessage(m_screen, message, wParam, lParam);
    return TRUE;
}
