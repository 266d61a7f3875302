#pragma once
// Shell-menu events: a menu was loaded, is opening, closed or unloaded, or one of its
// items ran.
// Shared payloads belong to the callee, which releases them.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct;

struct IQuelvoShellMenuEvents : IUnknown {
    static constexpr IID iid = MakeGuid("309D16E0-4D98-4281-AE68-A46A4E57C80A");

    virtual HRESULT STDMETHODCALLTYPE
    onMenuLoaded(DWORD menuId, BSTR menuName,
                 std::shared_ptr<QuelvoSelectionContextStruct> payload) = 0;  // 3
    virtual HRESULT STDMETHODCALLTYPE
    onMenuOpening(DWORD menuId, BSTR menuName,
                  std::shared_ptr<QuelvoSelectionContextStruct> payload) = 0;  // 4
    virtual HRESULT STDMETHODCALLTYPE onMenuClosed(DWORD menuId) = 0;          // 5
    virtual HRESULT STDMETHODCALLTYPE onMenuUnloaded(DWORD menuId) = 0;        // 6
    virtual HRESULT STDMETHODCALLTYPE onMenuCommand(DWORD commandId, DWORD value,
                                                    std::shared_ptr<QuelvoSelectionContextStruct> payload,
                                                    BSTR originName) = 0;  // 7

protected:
    ~IQuelvoShellMenuEvents() = default;
};
