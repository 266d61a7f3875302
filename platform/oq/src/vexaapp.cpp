/*
 * Offers one session object for loading layouts and skins, creating dialogs, and keeping the focus
 * and the application values. The session hands the work to LayoutStore, SkinStore and AppState.
 * CreateVexaDialog looks its template up in LayoutStore, which LoadVexaResource fills, and gives
 * null when it finds none.
 */
#include "oq/vexaapp.h"

#include "appstate.h"
#include "dialogfactory.h"
#include "layoutstore.h"
#include "skinstore.h"
#include "win32/messages.h"
#include "windowtable.h"

namespace OQ {

CVexaApp* CVexaApp::GetCurrentSession() {
    static CVexaApp session;
    return &session;
}

BOOL CVexaApp::LoadVexaResource(HINSTANCE module, LPCWSTR name, LONG_PTR option) {
    if (name == nullptr) {
        return FALSE;
    }
    return LayoutStore::instance().load(module, name, option) ? TRUE : FALSE;
}

BOOL CVexaApp::LoadVexaResource(HINSTANCE module, std::nullptr_t /*noLayout*/, LPCWSTR skinName) {
    if (skinName == nullptr) {
        return FALSE;
    }
    return SkinStore::instance().load(module, skinName) ? TRUE : FALSE;
}

BOOL CVexaApp::UnloadVexaResource(HINSTANCE module) {
    // Both stores are unloaded before the results are joined; calling them inside the `||` would
    // skip the skin whenever layouts were unloaded.
    const bool layouts = LayoutStore::instance().unload(module);
    const bool skin = SkinStore::instance().unload(module);
    return layouts || skin ? TRUE : FALSE;
}

HVEXAWND CVexaApp::CreateVexaDialog(HINSTANCE module, UINT templateId, HWND parent, CWndMsgMap* handler) {
    const std::optional<LayoutElement> layout = LayoutStore::instance().find(module, templateId);
    if (!layout) {
        return nullptr;
    }
    return CreateDialogFromTemplate(*layout, module, parent, handler);
}

HVEXAWND CVexaApp::GetFocus() const {
    const HVEXAWND focus = AppState::instance().focus();
    // The remembered focus can name a window that has since been destroyed, which counts as no
    // focus.
    return WindowTable::instance().find(focus) ? focus : nullptr;
}

BOOL CVexaApp::SetFocus(HVEXAWND window, DWORD /*reason*/) {
    if (window != nullptr && !WindowTable::instance().find(window)) {
        return FALSE;
    }
    const HVEXAWND previous = GetFocus();
    if (previous == window) {
        return TRUE;
    }
    // Set before either message goes out, so a handler that asks for the focus already gets the
    // new window.
    AppState::instance().setFocus(window);
    if (previous != nullptr) {
        vexaSendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // The handler of WM_KILLFOCUS may have moved the focus elsewhere, and then this window is not
    // told that it has it.
    if (window != nullptr && AppState::instance().focus() == window) {
        vexaSendMessage(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return TRUE;
}

DWORD CVexaApp::GetAppValue(UINT index) const { return AppState::instance().value(index); }

void CVexaApp::SetAppValue(UINT index, DWORD value) { AppState::instance().setValue(index, value); }

}  // namespace OQ
