#pragma once
// What the user-name-and-password view reports to its controller.

#include <string>

#include "secure/securestring.h"
#include "signin/iobserverobject.h"

class INormalAuthenticationScreenViewObserver : public IObserverObject {
public:
    virtual void OnMessagePressed() = 0;  // 1
    // The view's window exists.
    virtual void OnViewCreated() = 0;  // 2
    // Enter or Sign In with a user name and a typed password, or a remembered one (the
    // password is then empty).
    virtual void OnCredentialsEntered(const std::wstring& userName,
                                      const qarn::SecureString& password) = 0;  // 3
    virtual void OnForgotPasswordPressed() = 0;                                 // 4
    virtual void OnManualSettingsPressed() = 0;                                 // 5
    virtual void OnUsernameChanged() = 0;                                       // 6
    virtual void OnUsernameFocusLost() = 0;                                     // 7
};
