// The library's flat window API, continued: making windows from layout objects inside
// other windows, destroying them, styles and drawing requests.

#include "elementhosts.h"
#include "objectfactory.h"
#include "oq/vexaapi.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

using OQ::WindowTable;

// A failed creation still writes null to `out`, and `out` may itself be null when the caller needs
// only the success.
BOOL vexaCreateByObjectID(HVEXAWND* out, HVEXAWND parent, int /*reserved*/, UINT objectId,
                          OQ::CWndMsgMap* factory, int /*flags*/) {
    const HVEXAWND window = OQ::CreateObjectWindow(parent, objectId, nullptr, factory, true);
    if (out != nullptr) {
        *out = window;
    }
    return window != nullptr ? TRUE : FALSE;
}

BOOL vexaDestroyWindow(HVEXAWND window) {
    const auto found = WindowTable::instance().find(window);
    if (!found) {
        return FALSE;
    }
    if (found->top == window && IsWindow(found->native)) {
        DestroyWindow(found->native);
    }
    // Destroying the native window sends messages whose handlers may already have removed the
    // record, so the table is asked again before the tree is taken down.
    if (WindowTable::instance().find(window)) {
        OQ::DestroyElementTree(window);
    }
    return TRUE;
}

BOOL vexaEndDialog(HVEXAWND dialog, INT_PTR result) {
    const auto found = WindowTable::instance().find(dialog);
    // Only a top-level window made from a template can be ended.
    if (!found || found->top != dialog || found->templateId == 0) {
        return FALSE;
    }
    // Stored before the window is hidden, so that a handler running during the hiding already
    // finds the result. The dialog is hidden here, not destroyed.
    WindowTable::instance().update(dialog,
                                   [result](WindowTable::Window& record) { record.dialogResult = result; });
    ShowWindow(found->native, SW_HIDE);
    return TRUE;
}

BOOL vexaSetStyle(HVEXAWND window, DWORD style) {
    const auto found = WindowTable::instance().find(window);
    if (!found || found->top == window) {
        return FALSE;
    }
    // The two state bits are split off into fields of their own and vexaGetStyle joins them again:
    // WS_DISABLED without WS_VISIBLE gives visible false, enabled false and neither bit in
    // `style`.
    WindowTable::instance().update(window, [style](WindowTable::Window& record) {
        record.visible = (style & WS_VISIBLE) != 0;
        record.enabled = (style & WS_DISABLED) == 0;
        record.style = style & ~(WS_VISIBLE | WS_DISABLED);
    });
    OQ::SyncElementHosts(window);
    return TRUE;
}

// Nothing is drawn here: the request is counted, whatever the rectangle.
BOOL vexaInvalidateRect(HVEXAWND window, const VEXARECTF* /*rect*/, BOOL /*erase*/) {
    return WindowTable::instance().update(window, [](WindowTable::Window& record) { ++record.invalidations; })
               ? TRUE
               : FALSE;
}
