#pragma once
// The host's status area of the hub screen: the hub window hands it the window in which
// the host shows its status items.

#include "com/unknown.h"
#include "win32/types.h"

struct IHubStatusAreaHost : IUnknown {
    static constexpr IID iid = MakeGuid("7F3BE449-CFD1-40AF-B7AB-23E6FEAC8DB7");

    virtual HRESULT STDMETHODCALLTYPE SetStatusAreaWindow(HWND window) = 0;  // 3

protected:
    ~IHubStatusAreaHost() = default;
};
