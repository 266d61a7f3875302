#pragma once
// The non-blocking modal part of a library dialog: the dialog runs over its parent, which
// is disabled meanwhile, and the call that starts it returns at once (no modal loop).
// The dialog's own code ends it: it enables the parent again (EnableParentWindow),
// destroys the dialog and tells the handler (IAsyncDialogHandler::OnAsyncDialogClosed).

#include "oq/vexaapi.h"

namespace OQ {

// Told when a non-blocking dialog has closed, with the dialog's native window and its
// result.
class IAsyncDialogHandler {
public:
    virtual void OnAsyncDialogClosed(HWND dialog, int result) = 0;

protected:
    ~IAsyncDialogHandler() = default;
};

class CVexaAsyncDialogBase {
public:
    // Runs the dialog: keeps its native window and the parent, disables the parent (when
    // it is a window) and shows the dialog, and returns at once. FALSE, with nothing
    // changed, when the dialog is no library window.
    BOOL CView_DoDialogBox__Non_Blocking_Mode(HVEXAWND dialog, HWND parent);

    // Enables the parent again (nothing when it is no window).
    void EnableParentWindow(HWND parent) const;

    HWND m_hParentWnd = nullptr;
    HWND m_hDialogWnd = nullptr;
    IAsyncDialogHandler* m_pAsyncHandler = nullptr;
};

// The part as a dialog class T derives from it.
template <class T>
class CVexaAsyncDialog : public CVexaAsyncDialogBase {};

}  // namespace OQ
