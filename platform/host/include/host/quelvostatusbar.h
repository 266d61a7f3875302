/*
 * Two add and remove pairs manage panes, each pane addressed by hubId and paneId together.
 */
#pragma once
// Other plug-ins' panes in the hub screen's status bar.

#include "com/bstr.h"
#include "com/unknown.h"
#include "win32/types.h"

struct IQuelvoStatusbar : IUnknown {
    static constexpr IID iid = MakeGuid("D37013FD-C1BD-4DD0-9F49-101ADC10ED64");

    virtual HRESULT STDMETHODCALLTYPE addStatusBarItem(DWORD hubId, DWORD paneId, DWORD, bool rightSide,
                                                       DWORD priority) = 0;                // 3
    virtual HRESULT STDMETHODCALLTYPE removeStatusBarItem(DWORD hubId, DWORD paneId) = 0;  // 4
    // Here priority is the third argument, while addStatusBarItem has an unnamed DWORD there and
    // takes priority fifth; a mix-up between the two numbers would still compile.
    virtual HRESULT STDMETHODCALLTYPE addStatusBarStatusItem(DWORD hubId, DWORD paneId, DWORD priority,
                                                             BSTR text,
                                                             bool spinnerShown) = 0;             // 5
    virtual HRESULT STDMETHODCALLTYPE removeStatusBarStatusItem(DWORD hubId, DWORD paneId) = 0;  // 6

protected:
    ~IQuelvoStatusbar() = default;
};
