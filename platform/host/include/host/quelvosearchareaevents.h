/*
 * Reports what happens in search boxes to an object found through iid, the opposite direction to
 * ISearchAreaHost, whose calls act on the boxes. Named operations identify the box by areaId,
 * except the last two named ones, which take no arguments. Reserved operations keep the numbered
 * positions in place between the named ones.
 */
#pragma once
// Events of the search boxes that the host places into the hub screen and the docked
// window. Shared payloads belong to the callee, which releases them.

#include <memory>

#include "com/unknown.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct;

struct IQuelvoSearchAreaEvents : IUnknown {
    static constexpr IID iid = MakeGuid("C42AF1DC-2A5F-438F-9F94-9F81C6E6AEB2");
    using Payload = std::shared_ptr<QuelvoSelectionContextStruct>;

    // A reserved operation keeps its full parameter list, since a payload passed here is owned by
    // the callee just as in a named one.
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved3(DWORD, Payload) = 0;                           // 3
    virtual HRESULT STDMETHODCALLTYPE forwardSearchAreaEvent(DWORD areaId, Payload payload) = 0;         // 4
    virtual HRESULT STDMETHODCALLTYPE onSearchboxFocus(DWORD areaId, bool focused) = 0;                  // 5
    // overlayFlag is a 32-bit DWORD, not a bool like the focused argument of onSearchboxFocus, so
    // the two signatures are not interchangeable.
    virtual HRESULT STDMETHODCALLTYPE onSearchboxOverlayDisplayed(DWORD areaId, DWORD overlayFlag) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved7(DWORD) = 0;                                    // 7
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved8(DWORD, DWORD) = 0;                             // 8
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved9(DWORD, Payload) = 0;                           // 9
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved10(DWORD, Payload) = 0;                          // 10
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved11(DWORD, DWORD, DWORD) = 0;                     // 11
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved12(DWORD) = 0;                                   // 12
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved13(DWORD, DWORD, Payload) = 0;                   // 13
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved14(DWORD, Payload) = 0;                          // 14
    virtual HRESULT STDMETHODCALLTYPE focusDockSearchBox(DWORD areaId, Payload payload) = 0;             // 15
    virtual HRESULT STDMETHODCALLTYPE onDockSearchboxFocusChanged(DWORD areaId, bool focused) = 0;       // 16
    // No areaId comes with this call or with clearDockSearchFocus, so the implementation must know
    // by itself which box is meant.
    virtual HRESULT STDMETHODCALLTYPE setDockSearchFocus() = 0;                                          // 17
    virtual HRESULT STDMETHODCALLTYPE clearDockSearchFocus() = 0;                                        // 18
    // The highest position in the table; an operation added after it leaves positions 3 to 19 as
    // they are.
    virtual HRESULT STDMETHODCALLTYPE SearchAreaReserved19(DWORD, DWORD, DWORD) = 0;                     // 19

protected:
    ~IQuelvoSearchAreaEvents() = default;
};
