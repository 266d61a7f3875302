#pragma once
// The host's notification centre: a status bar that the host shows in a window of the
// hub screen, known by an id that the plug-in took from the runtime.

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct INotificationCenterHost : IUnknown {
    static constexpr IID iid = MakeGuid("E3C379ED-0473-490F-9843-15F0FB06058C");

    virtual HRESULT STDMETHODCALLTYPE NotificationCenterReserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE NotificationCenterReserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddNotificationStatusBar(DWORD id, HWND window, BSTR name) = 0;  // 5
    virtual HRESULT STDMETHODCALLTYPE RemoveNotificationStatusBar(DWORD id) = 0;                       // 6

protected:
    ~INotificationCenterHost() = default;
};
