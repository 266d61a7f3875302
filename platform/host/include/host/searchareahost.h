/*
 * Calls go from the plug-in to the host: RegisterSearchArea introduces an areaId together with its
 * windows and texts, and the other named operations use that id to fill, focus, label or place the
 * box.
 */
#pragma once
// The host's search areas, placed into the hub screen and the docked window.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct;

struct ISearchAreaHost : IUnknown {
    static constexpr IID iid = MakeGuid("D6F0AFAA-7927-4EC2-B8B5-6C1A2204A28F");

    virtual HRESULT STDMETHODCALLTYPE RegisterSearchArea(DWORD areaId, HWND window, BSTR name, BSTR prompt,
                                                         int kind, int, DWORD, DWORD, int, HWND overlay,
                                                         int) = 0;  // 3
    // Reserved4 and Reserved5 keep PopulateSearchBox at position 6; the simulated host answers
    // both with E_NOTIMPL.
    virtual HRESULT STDMETHODCALLTYPE Reserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE
    PopulateSearchBox(DWORD areaId,
                      std::shared_ptr<QuelvoSelectionContextStruct> context) = 0;   // 6
    virtual HRESULT STDMETHODCALLTYPE FocusSearchBox(DWORD areaId, int focus) = 0;  // 7
    // prompt is a plain wide pointer, not a BSTR as in RegisterSearchArea, so BSTR length or free
    // functions must not be used on it.
    virtual HRESULT STDMETHODCALLTYPE SetPromptText(DWORD areaId, const wchar_t* prompt,
                                                    const char* narrow) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE SetSearchBoxRect(DWORD areaId, LONG left, LONG top, LONG right,
                                                       LONG bottom) = 0;  // 9

protected:
    ~ISearchAreaHost() = default;
};
