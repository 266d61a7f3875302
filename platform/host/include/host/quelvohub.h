/*
 * Callers reach a hub through a stateless table of pure virtual calls: they ask an object for iid
 * and then call by position, counted on from IUnknown's 0 to 2. Operations therefore can't be
 * reordered, removed or given other parameters unless both sides are rebuilt. Each named operation
 * takes hubId first, and those for a single tab add the tabId given to addHubTab, so the pair of
 * ids addresses a tab.
 */
#pragma once
// The hub: other plug-ins' tabs, badges, content windows, tray status, the hub
// window's visibility, the task-bar badge and the automatic-logout hold.

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct IQuelvoHub : IUnknown {
    static constexpr IID iid = MakeGuid("526FB3C4-6817-4CD4-A923-EE76207401E9");

    // The two texts are handed over: the callee frees them on every path.
    virtual HRESULT STDMETHODCALLTYPE addHubTab(DWORD hubId, DWORD, DWORD tabId, DWORD, BSTR name,
                                                BSTR iconAddress, UINT pictureId, UINT dockPictureId,
                                                HINSTANCE pictureModule, BOOL iconFlag, INT order,
                                                BOOL placeholder) = 0;             // 3
    virtual HRESULT STDMETHODCALLTYPE removeHubTab(DWORD hubId, DWORD tabId) = 0;  // 4
    // Holds position 5 so that selectHubTab stays at 6; without it every later call would land one
    // operation off.
    virtual HRESULT STDMETHODCALLTYPE HubReserved5(DWORD, DWORD, DWORD) = 0;       // 5
    // focus is a BOOL, a 32-bit integer, while ignoreIfHubActive is a C++ bool; caller and callee
    // must agree on both types, so neither may be changed on one side alone.
    virtual HRESULT STDMETHODCALLTYPE selectHubTab(DWORD hubId, DWORD tabId, BOOL focus,
                                                   bool ignoreIfHubActive) = 0;                 // 6
    virtual HRESULT STDMETHODCALLTYPE setTabReady(DWORD hubId, DWORD tabId) = 0;                // 7
    virtual HRESULT STDMETHODCALLTYPE setHubTabBadge(DWORD hubId, DWORD tabId, INT count) = 0;  // 8
    virtual HRESULT STDMETHODCALLTYPE setHubTabText(DWORD hubId, DWORD tabId, BSTR text) = 0;   // 9
    virtual HRESULT STDMETHODCALLTYPE setHubTabIcon(DWORD hubId, DWORD tabId, BSTR hint, BSTR iconAddress,
                                                    UINT pictureId, HINSTANCE pictureModule) = 0;  // 10
    virtual HRESULT STDMETHODCALLTYPE sendHubTabMessage(DWORD hubId, DWORD tabId,
                                                        BSTR accessibleText) = 0;                        // 11
    virtual HRESULT STDMETHODCALLTYPE placeHubContent(DWORD hubId, HWND window) = 0;                     // 12
    virtual HRESULT STDMETHODCALLTYPE setTrayStatus(DWORD hubId, BSTR toolTip, INT presenceStatus) = 0;  // 13
    virtual HRESULT STDMETHODCALLTYPE showHubWindow(DWORD hubId, INT mode) = 0;                          // 14
    virtual HRESULT STDMETHODCALLTYPE addBadgeToTaskbarIcon(DWORD hubId, INT number, UINT panelId,
                                                            DWORD) = 0;                               // 15
    virtual HRESULT STDMETHODCALLTYPE removeBadgeFromTaskbarIcon(DWORD hubId) = 0;                    // 16
    virtual HRESULT STDMETHODCALLTYPE flashTaskbarIcon(DWORD hubId) = 0;                              // 17
    virtual HRESULT STDMETHODCALLTYPE suspendAutoLogout(DWORD hubId, BSTR reason, bool suspend) = 0;  // 18

protected:
    // Protected and not virtual: outside code can't delete through an IQuelvoHub pointer, so a
    // holder gives the object up with Release.
    ~IQuelvoHub() = default;
};
