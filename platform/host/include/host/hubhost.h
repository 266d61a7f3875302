#pragma once
// The host's side of the hub: registration of the hub window, sign-out of the hub, the
// tab that becomes active and the one that stops being it, and the tabs' content windows.

#include <memory>

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct QuelvoSelectionContextStruct;

struct IHubHost : IUnknown {
    static constexpr IID iid = MakeGuid("4D2C04BB-CD26-4C99-9368-CA8E4E5BECD6");

    virtual HRESULT STDMETHODCALLTYPE RegisterHub(DWORD hubId, BSTR name, HWND window) = 0;  // 3
    virtual HRESULT STDMETHODCALLTYPE SignOutHub(DWORD hubId) = 0;                           // 4
    virtual HRESULT STDMETHODCALLTYPE OnTabActivated(DWORD tabId, DWORD hubId) = 0;    // 5
    virtual HRESULT STDMETHODCALLTYPE OnTabDeactivated(DWORD tabId, DWORD hubId) = 0;  // 6
    virtual HRESULT STDMETHODCALLTYPE TabCreated(DWORD tabId, DWORD hubId, HWND content,
                                                 HWND second) = 0;  // 7
    virtual HRESULT STDMETHODCALLTYPE
    TabSelected(DWORD tabId, DWORD hubId,
                std::shared_ptr<QuelvoSelectionContextStruct> context) = 0;                       // 8
    virtual HRESULT STDMETHODCALLTYPE PlaceContent(HWND window, DWORD hubId, HWND hostArea) = 0;  // 9

protected:
    ~IHubHost() = default;
};
