#pragma once
// The base of the library's window classes: a window base (TBase: ATL::CWindow, holding
// the native m_hWnd, or OQ::CVexaWindow, the library window as a value) with the library
// window's handle beside it, and the message map that the library calls.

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

    // Keeps the library window's handle and sets the base from it: a native base gets
    // the hosting native window, a library-window base the library window itself. A null
    // handle clears both.
    void Attach(HVEXAWND window) override {
        m_hVexaWnd = window;
        if constexpr (requires(TBase & base) { base.m_hWnd = HWND{}; }) {
            this->m_hWnd = window != nullptr ? vexaGetHWND(window) : nullptr;
        } else {
            static_cast<TBase&>(*this) = TBase(window);
        }
    }

    // The message map under which the library knows this object.
    TMsgMap* GetDelegate() { return this; }
    // What vexaCreateByObjectID attaches to the window it makes: this object.
    TMsgMap* GetFactory() { return this; }

    // Puts this object's message map in front of an existing window's handling and
    // attaches the window. FALSE, with nothing changed, when it is no library window or
    // this object subclasses a window already.
    BOOL SubclassWindow(HVEXAWND window) {
        if (m_hVexaWnd != nullptr || !vexaSubclassWindow(window, GetDelegate())) {
            return FALSE;
        }
        Attach(window);
        return TRUE;
    }

    // Takes the message map off the window it subclasses and detaches it.
    void UnsubclassWindow() {
        if (m_hVexaWnd == nullptr) {
            return;
        }
        vexaUnsubclassWindow(m_hVexaWnd, GetDelegate());
        Attach(nullptr);
    }

    HVEXAWND m_hVexaWnd = nullptr;
};

}  // namespace OQ
