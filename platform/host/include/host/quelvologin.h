#pragma once
// The host's request to renew the single-sign-on session.

#include "com/unknown.h"

struct IQuelvoLogin : IUnknown {
    static constexpr IID iid = MakeGuid("064E7944-F791-4283-ACD5-DE34F4E5D028");

    virtual HRESULT STDMETHODCALLTYPE renewSSOSession() = 0;  // 3

protected:
    ~IQuelvoLogin() = default;
};
