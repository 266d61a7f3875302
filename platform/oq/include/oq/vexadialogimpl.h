#pragma once
// A dialog of the window class library: a top-level native window made from a layout
// template, with the template's elements inside it. T is the dialog class, whose
// ProcessWindowMessage is the message map; TBase the native window base.
//
// A dialog is created by the application object, CVexaApp::CreateVexaDialog, which
// attaches the object to its window before the first message and sends WM_INITDIALOG
// once the window and its elements exist. Every message of the native window then
// reaches ProcessWindowMessage first; when it answers FALSE the library's default
// processing runs (that of DefWindowProcW, except that WM_CLOSE does nothing: a dialog
// ends only when its own code destroys it). After the window's last message
// (WM_NCDESTROY) the object is detached, its handles null again. Enter and Escape on
// the dialog arrive as WM_COMMAND with IDOK and IDCANCEL.

#include "atl/window.h"
#include "oq/vexawindowbaset.h"
#include "oq/wndmsgmap.h"

namespace OQ {

template <class T, class TBase = ATL::CWindow>
class CVexaDialogImpl : public CVexaWindowBaseT<TBase, CWndMsgMap> {
public:
    // Ends the dialog with the result (vexaEndDialog): it is hidden, and its owner
    // destroys it. FALSE while it has no window.
    BOOL EndDialog(INT_PTR result) { return vexaEndDialog(this->m_hVexaWnd, result); }
};

}  // namespace OQ
