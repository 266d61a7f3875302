#pragma once
// The controller of a screen on which the user signs in: user name and password, or
// single sign-on.

#include <cstdint>
#include <memory>

#include "signin/imessagedisplay.h"
#include "signin/iobservableobject.h"
#include "signin/iview.h"

class IAuthenticationScreenController : public virtual IObservableObject, public IMessageDisplay {
public:
    // Submits what the screen holds, as a press of Sign In would, while the screen waits
    // for credentials.
    virtual void ProcessCurrentAuthenticationCredentials() = 0;  // 2
    // The framework asks for credentials for the authenticator: the screen is filled.
    virtual void FillAuthenticationCredentials(std::uint32_t authenticatorId, bool autoLogin,
                                               bool submitOnEntry) = 0;  // 3
    // The sign-in with the screen's credentials succeeded.
    virtual void DisplayAuthenticationCredentialsSuccessful() = 0;  // 4
    virtual std::shared_ptr<IView> GetView() = 0;                   // 5
};
