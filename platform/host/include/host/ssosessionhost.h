#pragma once
// The host interface that the plug-in tells when the framework reports the single-sign-on
// session in state 1. The plug-in knows it by its id alone and calls its one operation,
// which takes nothing; the result is not read.

#include "com/unknown.h"
#include "win32/types.h"

struct ISSOSessionHost : IUnknown {
    static constexpr IID iid = MakeGuid("6cc2fa08-baf0-433c-81f4-f212714344f1");

    virtual HRESULT STDMETHODCALLTYPE Notify() = 0;  // 3

protected:
    ~ISSOSessionHost() = default;
};
