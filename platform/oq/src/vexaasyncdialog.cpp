/*
 * Shows a dialog without waiting for it to end: the parent is disabled, the dialog shown, and
 * control returns at once. The parent takes input again after EnableParentWindow.
 */
#include "oq/vexaasyncdialog.h"

#include "win32/messages.h"
#include "win32/window.h"

namespace OQ {

BOOL CVexaAsyncDialogBase::CView_DoDialogBox__Non_Blocking_Mode(HVEXAWND dialog, HWND parent) {
    const HWND native = vexaGetHWND(dialog);
    if (native == nullptr) {
        return FALSE;
    }
    m_hDialogWnd = native;
    m_hParentWnd = parent;
    if (IsWindow(parent)) {
        EnableWindow(parent, FALSE);
    }
    ShowWindow(native, SW_SHOW);
    return TRUE;
}

void CVexaAsyncDialogBase::EnableParentWindow(HWND parent) const {
    if (IsWindow(parent)) {
        EnableWindow(parent, TRUE);
    }
}

}  // namespace OQ
