#pragma once
// The host's proximity panel: a status bar and a name strip that the host shows in
// windows of the hub screen, each known by an id that the plug-in took from the runtime.

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct IProximityHost : IUnknown {
    static constexpr IID iid = MakeGuid("E1151A37-76E9-4E57-9F0C-CF35BB04F2FE");

    virtual HRESULT STDMETHODCALLTYPE AddProximityStatusBar(DWORD id, HWND window, BSTR name) = 0;  // 3
    virtual HRESULT STDMETHODCALLTYPE RemoveProximityStatusBar(DWORD id) = 0;                       // 4
    virtual HRESULT STDMETHODCALLTYPE AddProximityNameStrip(DWORD id, HWND window, BSTR name) = 0;  // 5
    virtual HRESULT STDMETHODCALLTYPE RemoveProximityNameStrip(DWORD id) = 0;                       // 6

protected:
    ~IProximityHost() = default;
};
