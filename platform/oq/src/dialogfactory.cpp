/*
 * Makes a dialog in a fixed order: the element tree, its native window, the native windows of its
 * elements, and then WM_INITDIALOG. The tree comes first because its top travels to
 * CreateWindowExW as the creation parameter. When the native window cannot be made, the tree is
 * taken out of WindowTable again, so a failed call leaves no entry behind.
 */
#include "dialogfactory.h"

#include "appstate.h"
#include "elementhosts.h"
#include "geometry.h"
#include "messagerouter.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

HWND CreateNativeWindow(const LayoutElement& layout, HVEXAWND top, int dpi, HINSTANCE module, HWND parent) {
    const LPCWSTR className = DialogClassName();
    if (className == nullptr) {
        return nullptr;
    }
    const VEXARECTF& rect = layout.rect;
    return CreateWindowExW(0, className, layout.text.c_str(), layout.visible ? WS_VISIBLE : 0,
                           ToPixels(rect.left, dpi), ToPixels(rect.top, dpi),
                           ToPixels(rect.right - rect.left, dpi), ToPixels(rect.bottom - rect.top, dpi),
                           parent, nullptr, module, top);
}

}  // namespace

HVEXAWND CreateDialogFromTemplate(const LayoutElement& layout, HINSTANCE module, HWND parent,
                                  CWndMsgMap* handler) {
    if (handler == nullptr) {
        return nullptr;
    }
    WindowTable& table = WindowTable::instance();
    const int dpi = AppState::instance().systemDpi();
    const HVEXAWND top = table.addDialog(layout, layout.number, dpi, module, handler);
    const HWND native = CreateNativeWindow(layout, top, dpi, module, parent);
    if (native == nullptr) {
        // A window destroyed while it was made took its tree with it; one never made
        // leaves the tree unbound.
        table.removeTree(top);
        return nullptr;
    }
    // The element windows exist before WM_INITDIALOG, so the handler can already place its own
    // windows into them.
    CreateElementHosts(top);
    SendMessageW(native, WM_INITDIALOG, 0, 0);
    // The handler may destroy the dialog while it answers WM_INITDIALOG; the caller then gets null
    // instead of a dead handle.
    return IsWindow(native) ? top : nullptr;
}

}  // namespace OQ
