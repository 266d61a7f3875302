#pragma once
// The host's side of the hub screen: the registration of the hub screen's view and the
// panes of its status bar, which the host hands to the plug-ins that asked for them.

#include "com/unknown.h"
#include "win32/types.h"

// A window of the window class library, as the plug-in hands it over (oq/vexaapi.h
// names it HVEXAWND).
struct HVEXAWND__;

struct IHubViewHost : IUnknown {
    static constexpr IID iid = MakeGuid("4AC75523-4C3F-4E3C-BA0A-25DB955042E7");

    // 3: the view of that id is the hub screen; the second argument is 0.
    virtual HRESULT STDMETHODCALLTYPE RegisterHubView(DWORD viewId, DWORD reserved) = 0;
    virtual HRESULT STDMETHODCALLTYPE HubViewReserved4() = 0;
    // 5: the status-bar pane of that id was made; the host fills its window.
    virtual HRESULT STDMETHODCALLTYPE OnStatusBarItemCreated(DWORD paneId, HVEXAWND__* pane) = 0;

protected:
    ~IHubViewHost() = default;
};
