#pragma once
// What the framework knows of the provider that signed the user in: the life cycle
// names it by a key (LifeCycle::getSignInProviderKey), and the system service gives its
// record for a key, or none (SystemService::getSignInProvider). The client asks whether
// the provider signed in through the embedded browser, whose cookies then go at sign-out.

namespace QarnUnified {

class SignInProvider {
public:
    virtual ~SignInProvider();
    virtual bool usesBrowserSignIn() const = 0;
};

}  // namespace QarnUnified
