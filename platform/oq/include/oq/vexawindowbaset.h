#pragma once
// The base of the library's window classes: a native window base (TBase, for example
// ATL::CWindow, holding m_hWnd) with the library window's handle beside it, and the
// message map that the library calls.

#include "oq/vexaapi.h"
#include "oq/wndmsgmap.h"

namespace OQ {

template <class TBase, class TMsgMap = CWndMsgMap>
class CVexaWindowBaseT : public TBase, public TMsgMap {
public:
    CVexaWindowBaseT() = default;
    CVexaWindowBaseT(const CVexaWindowBaseT&) = delete;
    CVexaWindowBaseT& operator=(const CVexaWindowBaseT&) = delete;

    // Takes the object off the library's subclassing while it still has a window, so
    // that the library never calls an object that is gone.
    ~CVexaWindowBaseT() {
        if (m_hVexaWnd != nullptr) {
            vexaUnsubclassWindow(m_hVexaWnd, GetDelegate());
        }
    }

    void Attach(HVEXAWND window) override {
        m_hVexaWnd = window;
        this->m_hWnd = window != nullptr ? vexaGetHWND(window) : nullptr;
    }

    // The message map under which the library knows this object.
    TMsgMap* GetDelegate() { return this; }

    HVEXAWND m_hVexaWnd = nullptr;
};

}  // namespace OQ
