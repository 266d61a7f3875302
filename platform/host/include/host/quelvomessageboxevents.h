#pragma once
// The host reports the answer of a message box that it showed for the plug-in.

#include "com/unknown.h"
#include "host/messageboxhost.h"

struct IQuelvoMessageBoxEvents : IUnknown {
    static constexpr IID iid = MakeGuid("3F3A2DB0-FA7E-4F86-A4A9-4506D0B71BE6");

    virtual HRESULT STDMETHODCALLTYPE OnMessageBoxResult(UINT boxId, MESSAGE_RET_CODES result) = 0;  // 3

protected:
    ~IQuelvoMessageBoxEvents() = default;
};
