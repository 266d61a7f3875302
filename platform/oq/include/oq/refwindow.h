#pragma once
// A window object of the library held by a reference count that starts at 1: the object
// (T, a class over OQ::CVexaWindowBaseT) is made with the holder, and it is deleted once
// the count is 0 and it has no window any more, whichever comes last. So an object whose
// last reference goes while its window lives stays until the window is gone, and the
// library never calls an object that was deleted. The holder takes a reference while a
// message is being handled, so an object whose window goes during its own message stays
// until the message is done. Release gives the reference of a stack panel's item
// (OQ::VexaStackPanelItem::Release) as well.

#include <atomic>
#include <utility>

#include "oq/vexaapi.h"

namespace OQ {

// Its members override T's without the mark: Release overrides the item's
// (OQ::VexaStackPanelItem::Release) and nothing in any other T, so it cannot carry one,
// and the marks of a class are all or none.
template <class T>
class CRefWindow final : public T {
public:
    template <class... Arguments>
    explicit CRefWindow(Arguments&&... arguments) : T(std::forward<Arguments>(arguments)...) {}

    ULONG AddRef() { return ++m_references; }

    BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result,
                              DWORD msgMapId) {
        AddRef();
        const BOOL handled = T::ProcessWindowMessage(window, message, wParam, lParam, result, msgMapId);
        Release();
        return handled;
    }

    ULONG Release() {
        const ULONG left = --m_references;
        if (left == 0 && this->m_hVexaWnd == nullptr) {
            delete this;
        }
        return left;
    }

    // The library detaches the object when its window goes (a null window).
    void Attach(HVEXAWND window) {
        T::Attach(window);
        if (window == nullptr && m_references == 0) {
            delete this;
        }
    }

private:
    ~CRefWindow() = default;

    std::atomic<ULONG> m_references{1};
};

}  // namespace OQ
