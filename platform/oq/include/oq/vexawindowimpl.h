#pragma once
// A window of the library made from a layout object inside another window
// (vexaCreateByObjectID with GetFactory()), handled by an object of class T. T overrides
// ProcessWindowMessage, its message map, which is the class's first virtual operation;
// a class that handles no message of its own keeps the one here, which leaves every
// message to the library's default processing.

#include "oq/vexawindow.h"
#include "oq/vexawindowbaset.h"
#include "oq/wndmsgmap.h"

namespace OQ {

template <class T, class TBase = CVexaWindow>
class CVexaWindowImpl : public CVexaWindowBaseT<TBase, CWndMsgMap> {
public:
    BOOL ProcessWindowMessage(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/,
                              LRESULT& /*result*/, DWORD /*msgMapId*/) override {
        return FALSE;
    }
};

}  // namespace OQ
