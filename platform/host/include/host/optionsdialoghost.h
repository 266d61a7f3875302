#pragma once
// The host's options dialog, which the plug-in opens at one of its tabs. The plug-in
// asks the runtime for it when it needs it and releases it afterwards.

#include "com/bstr.h"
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
    // 10: opens the client's options dialog at the tab of that name ("VideoTab"; empty or
    // null: the default tab).
    virtual HRESULT STDMETHODCALLTYPE OpenOptionsDialog(BSTR tabName) = 0;

protected:
    ~IOptionsDialogHost() = default;
};
