/*
 * Carries messages to the message maps of a library window and, when none handles them, on to the
 * default handling. DialogProcedure ties the native window to its tree at WM_NCCREATE, finds the
 * tree by native handle for later messages and drops it at WM_NCDESTROY. SendToElement does the
 * same routing for an element inside a dialog, without a native message behind it. Both go through
 * RouteToDelegates, which allows for handlers that change the list of maps while it runs.
 */
#include "messagerouter.h"

#include <optional>
#include <vector>

#include "appstate.h"
#include "defaultprocessing.h"
#include "nativeclass.h"
#include "objectfactory.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "windowtable.h"

namespace OQ {

namespace {

constexpr const wchar_t* kDialogClass = L"VexaDialogWindow";

// The tree's native window exists from WM_NCCREATE on: bind it and attach the dialog's
// message map before the message reaches it.
void BindOnCreate(HWND native, LPARAM lParam) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // lpCreateParams is the last argument given to CreateWindowExW, so whoever creates a window of
    // this class must pass the tree's top handle there.
    const auto top = static_cast<HVEXAWND>(create->lpCreateParams);
    if (!WindowTable::instance().bindNative(top, native)) {
        return;
    }
    const auto dialog = WindowTable::instance().find(top);
    for (CWndMsgMap* delegate : dialog->delegates) {
        delegate->Attach(top);
    }
}

// After the native window's last message the tree goes, and its message maps are
// detached.
void ForgetOnDestroy(HVEXAWND top) {
    // The focus is cleared while subtree can still list the windows; after removeTree a focus
    // handle inside the tree would no longer be recognized and would stay set.
    const HVEXAWND focus = AppState::instance().focus();
    for (const HVEXAWND window : WindowTable::instance().subtree(top)) {
        if (window == focus) {
            AppState::instance().setFocus(nullptr);
        }
    }
    for (CWndMsgMap* delegate : WindowTable::instance().removeTree(top)) {
        delegate->Attach(nullptr);
    }
}

LRESULT DialogProcedure(HWND native, UINT message, WPARAM wParam, LPARAM lParam) {
    // Binding must come before the lookup below, or WM_NCCREATE itself would find no tree and
    // never reach the dialog's maps.
    if (message == WM_NCCREATE) {
        BindOnCreate(native, lParam);
    }
    const HVEXAWND top = WindowTable::instance().dialogOf(native);
    // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE, and a failed
    // binding leaves no tree either; these get the system's handling.
    if (top == nullptr) {
        return DefWindowProcW(native, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (!RouteToDelegates(top, native, message, wParam, lParam, result)) {
        result = DialogDefaultProcessing(top, native, message, wParam, lParam);
    }
    // The elements hear of the destruction after the dialog's own maps, while the records are
    // still in the table.
    if (message == WM_DESTROY) {
        SendDestroyToElements(top);
    }
    // This comes last so that the maps can still handle WM_NCDESTROY before they are detached.
    if (message == WM_NCDESTROY) {
        ForgetOnDestroy(top);
    }
    return result;
}

}  // namespace

LPCWSTR DialogClassName() {
    // The static makes the registration run once; a null from a failed attempt is kept too and not
    // tried again.
    static const LPCWSTR name = RegisterNativeClass(kDialogClass, DialogProcedure);
    return name;
}

bool RouteToDelegates(HVEXAWND window, HWND host, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result) {
    // The list is copied out so that a handler can add or remove maps without disturbing the loop.
    std::vector<CWndMsgMap*> delegates;
    if (!WindowTable::instance().read(
            window, [&delegates](const WindowTable::Window& record) { delegates = record.delegates; })) {
        return false;
    }
    // Walks from the back: with A attached before B, B sees the message first, and A only if B
    // leaves it unhandled.
    for (auto it = delegates.rbegin(); it != delegates.rend(); ++it) {
        CWndMsgMap* delegate = *it;
        // An earlier handler may have taken this map off the window, and its object may be gone,
        // so the copied pointer is checked before it is called.
        if (!WindowTable::instance().isSubclassedBy(window, delegate)) {
            continue;
        }
        if (delegate->ProcessWindowMessage(host, message, wParam, lParam, result, 0)) {
            return true;
        }
    }
    return false;
}

LRESULT SendToElement(HVEXAWND element, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::optional<HWND> native = WindowTable::instance().hostOf(element);
    // An element without a host answers 0, which a handler may also return, so 0 does not tell a
    // failed send from a handled one.
    if (!native) {
        return 0;
    }
    LRESULT result = 0;
    if (RouteToDelegates(element, *native, message, wParam, lParam, result)) {
        return result;
    }
    return ElementDefaultProcessing(element, message, wParam, lParam);
}

}  // namespace OQ
