#include "oq/vexaapi.h"

#include "geometry.h"
#include "messagerouter.h"
#include "win32/window.h"
#include "windowtable.h"

using OQ::WindowTable;

namespace {

bool IsTop(HVEXAWND handle, const WindowTable::Window& window) { return window.top == handle; }

VEXARECTF RectOf(HVEXAWND handle, const WindowTable::Window& window) {
    return IsTop(handle, window) ? OQ::TopRect(window.native, window.dpi) : window.rect;
}

}  // namespace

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
    if (IsTop(window, *found)) {
        return SendMessageW(found->native, message, wParam, lParam);
    }
    return OQ::SendToElement(window, message, wParam, lParam);
}

HVEXAWND vexaGetDlgItem(HVEXAWND window, int id) {
    if (id <= 0) {
        return nullptr;
    }
    return WindowTable::instance().findDescendant(window, static_cast<UINT>(id));
}

BOOL vexaGetWindowRect(HVEXAWND window, VEXARECTF* rect) {
    const auto found = WindowTable::instance().find(window);
    if (!found || rect == nullptr) {
        return FALSE;
    }
    *rect = RectOf(window, *found);
    return TRUE;
}

BOOL vexaGetClientRect(HVEXAWND window, VEXARECTF* rect) {
    const auto found = WindowTable::instance().find(window);
    if (!found || rect == nullptr) {
        return FALSE;
    }
    const VEXARECTF outer = RectOf(window, *found);
    *rect = VEXARECTF{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    return TRUE;
}

BOOL vexaClientToScreenI(HVEXAWND window, POINT* point) {
    const auto found = WindowTable::instance().find(window);
    RECT native;
    if (!found || point == nullptr || !GetWindowRect(found->native, &native)) {
        return FALSE;
    }
    const VEXARECTF rect = RectOf(window, *found);
    point->x = native.left + OQ::ToPixels(rect.left + static_cast<float>(point->x), found->dpi);
    point->y = native.top + OQ::ToPixels(rect.top + static_cast<float>(point->y), found->dpi);
    return TRUE;
}

DWORD vexaGetStyle(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return 0;
    }
    const bool visible = IsTop(window, *found) ? IsWindowVisible(found->native) != FALSE : found->visible;
    return visible ? WS_VISIBLE : 0;
}

BOOL vexaSetWindowPos(HVEXAWND window, HVEXAWND /*insertAfter*/, int x, int y, int width, int height,
                      UINT flags) {
    WindowTable& table = WindowTable::instance();
    const auto found = table.find(window);
    if (!found || IsTop(window, *found)) {
        return FALSE;
    }
    const float dx = (flags & SWP_NOMOVE) != 0 ? 0 : static_cast<float>(x) - found->rect.left;
    const float dy = (flags & SWP_NOMOVE) != 0 ? 0 : static_cast<float>(y) - found->rect.top;
    for (HVEXAWND element : table.subtree(window)) {
        table.update(element, [dx, dy](WindowTable::Window& moved) {
            moved.rect = VEXARECTF{moved.rect.left + dx, moved.rect.top + dy, moved.rect.right + dx,
                                   moved.rect.bottom + dy};
        });
    }
    table.update(window, [&](WindowTable::Window& changed) {
        if ((flags & SWP_NOSIZE) == 0) {
            changed.rect.right = changed.rect.left + static_cast<float>(width);
            changed.rect.bottom = changed.rect.top + static_cast<float>(height);
        }
        if ((flags & SWP_SHOWWINDOW) != 0) {
            changed.visible = true;
        } else if ((flags & SWP_HIDEWINDOW) != 0) {
            changed.visible = false;
        }
    });
    return TRUE;
}

BOOL vexaSubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate) {
    return WindowTable::instance().subclass(window, delegate) ? TRUE : FALSE;
}

BOOL vexaUnsubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate) {
    return WindowTable::instance().unsubclass(window, delegate) ? TRUE : FALSE;
}
