#pragma once
// The host's options dialog: opens the client's settings at one of its tabs.

#include "com/unknown.h"
#include "win32/types.h"

struct IOptionsDialogHost : IUnknown {
    static constexpr IID iid = MakeGuid("0ffc4063-0234-4001-a278-e38e8af2064d");

    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved3() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved4() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved5() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved6() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved7() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved8() = 0;
    virtual HRESULT STDMETHODCALLTYPE OptionsDialogReserved9() = 0;
    // Opens the options dialog at the tab of that name ("VideoTab"); the empty text, or
    // null, opens it at its default tab.
    virtual HRESULT STDMETHODCALLTYPE OpenOptionsDialog(const wchar_t* tabName) = 0;  // 10

protected:
    ~IOptionsDialogHost() = default;
};
