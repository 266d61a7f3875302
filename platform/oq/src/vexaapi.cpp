/*
 * Answers queries about a window's geometry, style and native window, and passes messages on,
 * working from the records of WindowTable. A top-level window, one whose record names the window
 * itself as `top`, takes its rectangle and its visible and enabled states from the native window;
 * an element inside it takes them from its own record. An unknown handle gives zero, null or
 * FALSE.
 */
#include "oq/vexaapi.h"

#include <optional>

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
    if (!found) {
        return nullptr;
    }
    // A host window of the element's own goes before the native window that the record names.
    return found->host != nullptr ? found->host : found->native;
}

LRESULT vexaSendMessage(HVEXAWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool top = false;
    HWND native = nullptr;
    // Only two fields are taken out here and the message is sent after the read has ended, so no
    // handler runs inside the callback.
    if (!WindowTable::instance().read(window, [window, &top, &native](const WindowTable::Window& record) {
            top = IsTop(window, record);
            native = record.native;
        })) {
        return 0;
    }
    if (top) {
        return SendMessageW(native, message, wParam, lParam);
    }
    return OQ::SendToElement(window, message, wParam, lParam);
}

HVEXAWND vexaGetDlgItem(HVEXAWND window, int id) {
    // Refused before the cast, which would turn -1 into 4294967295.
    if (id <= 0) {
        return nullptr;
    }
    return WindowTable::instance().findDescendant(window, static_cast<UINT>(id));
}

BOOL vexaGetWindowRect(HVEXAWND window, VEXARECTF* rect) {
    std::optional<VEXARECTF> elementRect;
    // For an element only the rectangle is copied out of the record; a top-level window falls
    // through to the look-up below.
    WindowTable::instance().read(window, [window, &elementRect](const WindowTable::Window& record) {
        if (record.top != window) {
            elementRect = record.rect;
        }
    });
    if (elementRect && rect != nullptr) {
        *rect = *elementRect;
        return TRUE;
    }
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
    // Only the size is kept: an outer rectangle of 10, 20, 110, 70 gives 0, 0, 100, 50.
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
    // The native corner is already in pixels, so only the element's offset plus the point is
    // converted: x 5 in an element whose left is 10 converts 15, then adds native.left.
    point->x = native.left + OQ::ToPixels(rect.left + static_cast<float>(point->x), found->dpi);
    point->y = native.top + OQ::ToPixels(rect.top + static_cast<float>(point->y), found->dpi);
    return TRUE;
}

DWORD vexaGetStyle(HVEXAWND window) {
    std::optional<DWORD> elementStyle;
    WindowTable::instance().read(window, [window, &elementStyle](const WindowTable::Window& record) {
        if (record.top != window) {
            elementStyle =
                record.style | (record.visible ? WS_VISIBLE : 0) | (record.enabled ? 0 : WS_DISABLED);
        }
    });
    if (elementStyle) {
        return *elementStyle;
    }
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return 0;
    }
    // vexaEnableWindow changes only the native window of a top-level window, so its state is asked
    // there and not read from the record.
    const bool top = IsTop(window, *found);
    const bool visible = top ? IsWindowVisible(found->native) != FALSE : found->visible;
    const bool enabled = top ? IsWindowEnabled(found->native) != FALSE : found->enabled;
    return found->style | (visible ? WS_VISIBLE : 0) | (enabled ? 0 : WS_DISABLED);
}

BOOL vexaSubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate) {
    return WindowTable::instance().subclass(window, delegate) ? TRUE : FALSE;
}

BOOL vexaUnsubclassWindow(HVEXAWND window, OQ::CWndMsgMap* delegate) {
    return WindowTable::instance().unsubclass(window, delegate) ? TRUE : FALSE;
}
