#include "oq/vexaapi.h"

#include "win32/window.h"
#include "windowtable.h"

using OQ::WindowTable;

int vexaGetDPI(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->dpi : 0;
}

HWND vexaGetHWND(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    return found ? found->native : nullptr;
}

LRESULT vexaSendMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return 0;
    }
    return SendMessageW(found->native, message, wParam, lParam);
}
