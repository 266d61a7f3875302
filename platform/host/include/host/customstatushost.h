#pragma once
// The host's custom statuses: lets the user add a custom status (the host shows its own
// prompt for it).

#include "com/unknown.h"
#include "win32/types.h"

struct ICustomStatusHost : IUnknown {
    static constexpr IID iid = MakeGuid("c392594a-38fe-4b18-a8ef-a28a7a3f4bb7");

    virtual HRESULT STDMETHODCALLTYPE AddCustomStatus() = 0;  // 3

protected:
    ~ICustomStatusHost() = default;
};
