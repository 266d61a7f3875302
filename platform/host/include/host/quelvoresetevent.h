#pragma once
// The host's request to reset the client.

#include "com/unknown.h"

struct IQuelvoResetEvent : IUnknown {
    static constexpr IID iid = MakeGuid("A36A4766-D2DE-447C-A827-2E23E064EEFF");

    virtual HRESULT STDMETHODCALLTYPE onResetRequested() = 0;  // 3

protected:
    ~IQuelvoResetEvent() = default;
};
