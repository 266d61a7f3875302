#pragma once
// The host's message boxes. Operation 3 shows a box described by value; the answer comes
// back either through `result` (answerByEvent 0) or later through the plug-in's
// IQuelvoMessageBoxEvents (answerByEvent 1). Operation 4 closes a shown box.

#include "com/unknown.h"
#include "host/messageboxdescriptor.h"
#include "win32/types.h"

using MESSAGE_RET_CODES = int;

struct IMessageBoxHost : IUnknown {
    static constexpr IID iid = MakeGuid("AD65C6F2-6FCE-4209-98DD-A12084E12913");

    virtual HRESULT STDMETHODCALLTYPE ShowMessageBox(UINT boxId, HWND parent, MessageBoxDescriptor descriptor,
                                                     bool flag, MESSAGE_RET_CODES* result,
                                                     int answerByEvent) = 0;
    virtual HRESULT STDMETHODCALLTYPE CloseMessageBox(UINT boxId, MESSAGE_RET_CODES result) = 0;

protected:
    ~IMessageBoxHost() = default;
};
