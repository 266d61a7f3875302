/*
 * Accepting and ignoring a request still means releasing what came with it, so even an empty
 * implementation has work to do for the operations that carry texts or a payload. The remaining
 * operations carry plain numbers and need only return a result. All positions, reserved or not,
 * must keep their order and parameters for both sides to match.
 */
#pragma once
// Tool-bar requests of the host, which the plug-in accepts and ignores. Texts and
// shared payloads handed to an operation belong to the callee.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct;

struct IQuelvoToolbar : IUnknown {
    static constexpr IID iid = MakeGuid("DAA0296E-B57E-427C-BC86-352E23D95432");
    using Payload = std::shared_ptr<QuelvoSelectionContextStruct>;

    // Of the sixteen arguments, the sixth and eleventh are texts that the callee must free, and
    // the fourteenth is the shared payload; the rest are plain numbers.
    virtual HRESULT STDMETHODCALLTYPE addToolbarItem(DWORD, DWORD, DWORD, DWORD, DWORD, BSTR firstText, DWORD,
                                                     DWORD, DWORD, DWORD, BSTR secondText, DWORD, DWORD,
                                                     Payload payload, DWORD, DWORD) = 0;  // 3
    // Nine numbers come before the payload, which is the only argument here that needs releasing.
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved4(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                                                       DWORD,
                                                       Payload) = 0;                                   // 4
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved5(DWORD, DWORD, DWORD, DWORD) = 0;                // 5
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved6(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved7(DWORD, DWORD, DWORD, DWORD) = 0;                // 7
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved8(DWORD, DWORD) = 0;                              // 8
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved9(DWORD, DWORD, DWORD) = 0;                       // 9
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved10(DWORD, DWORD, DWORD) = 0;                      // 10
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved11(DWORD, DWORD, DWORD, DWORD, DWORD) = 0;        // 11
    virtual HRESULT STDMETHODCALLTYPE ToolbarReserved12(DWORD, DWORD) = 0;                             // 12

protected:
    ~IQuelvoToolbar() = default;
};
