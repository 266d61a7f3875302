#pragma once
// What a sign-in screen (user name and password, single sign-on) reports to the
// life-cycle controller. Each report does nothing unless the observer takes it.

#include <cstdint>
#include <string>

#include "signin/iobserverobject.h"

class IAuthenticationScreenControllerObserver : public IObserverObject {
public:
    virtual void OnMessagePressed() {}  // 1
    // Credentials were entered and, when the screen was waiting for them, handed to the
    // framework for the authenticator.
    virtual void OnAuthenticationCredentialsProcessed(std::uint32_t /*authenticatorId*/) {}  // 2
    // The user tried to sign in as another user than the stored one.
    virtual void OnVerifiedUsernameChanged(const std::wstring& /*userName*/) {}  // 3
    virtual void OnManualConnectionSettingsRequested() {}                        // 4
};
